#pragma once
// The map of a straight grid: bay lines (kind 0x601) in the first list and
// depth lines (kind 0x1801) in the second, each ascending by its signed
// offset along the reference line of the other family from the grid origin,
// where the two reference lines cross.

#include "query/AxisMap.h"

#include "arx/ge/AcGeLine3d.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class CAxisMap_Line : public CAxisMap {
public:
    CAxisMap_Line();
    ~CAxisMap_Line() override;

    int GetMapType() const override;
    // 1 when both families have a line with a parallel partner; otherwise 0
    // and the map stays empty. Ids of another grid, untagged, erased or not a
    // line are left out.
    int BuildByIds(CString name, const AcDbObjectIdArray& ids) override;
    // The grid's lines on the layer "QV_轴网" of the current document.
    int BuildByName(CString name) override;

    // The number of the line the offset lands beyond, walking from the start
    // number within its list; rest is the distance left past that line. An
    // offset equal to a spacing stays before the line with the whole
    // spacing as rest. A number no list holds answers itself, rest = offset.
    CString WalkByOffset(CString start, double offset, double& rest) const;
    // 1 with the unit direction of the bay (depth) line at the index; 0 when
    // the list is empty or the entity does not open as a line.
    int GetDirection1(AcGeVector3d& direction, int index) const;
    int GetDirection2(AcGeVector3d& direction, int index) const;
    // The spacing of two lines of one list: the difference of their offsets.
    // Lines that are not in one list of the map: the distance of their midpoints.
    double GetSpacing(AcDbObjectId a, AcDbObjectId b) const;
    // 1 with the midpoint of the line; 0 when it does not open as a line.
    static int GetMidPoint(AcDbObjectId id, AcGePoint3d& mid);
    // The unbounded line through the entity's ends; unchanged when the
    // entity does not open as a line.
    static void GetGeLine(AcDbObjectId id, AcGeLine3d& line);
    // The length of the vector, negative when it points against the direction.
    static double SignedLength(const AcGeVector3d& offset, const AcGeVector3d& direction);
    // 1 with the first line that has the most lines of the family within one
    // degree of parallel; 0 when none has any.
    static int ChooseReferenceLine(const AcDbObjectIdArray& ids, AcDbObjectId& reference);
    // Appends the ids ascending by the signed offset of their crossing with
    // the reference line from the origin; a line that does not cross it is
    // taken at (0,0,0). Equal offsets keep the input order.
    static void SortLinesByOffset(const AcDbObjectIdArray& ids, const AcGeLine3d& reference, const AcGePoint3d& origin,
                                  AcDbObjectIdArray& sorted);

    AcGeVector3d GetBayDirection() const { return m_bayDirection; }
    AcGeVector3d GetDepthDirection() const { return m_depthDirection; }

private:
    struct Lines {
        AcDbObjectIdArray ids;
        std::vector<CString> numbers;
        std::vector<AcGeLine3d> geometry;
    };

    static Lines OpenLines(const Family& family);
    // The index of the reference line, -1 for none.
    static int ReferenceIndex(const std::vector<AcGeLine3d>& lines);
    static std::vector<double> OffsetKeys(const std::vector<AcGeLine3d>& lines, const AcGeLine3d& reference,
                                          const AcGePoint3d& origin);
    void AppendSorted(int listFlag, const Lines& lines, const AcGeLine3d& reference, const AcGePoint3d& origin);
    int GetDirection(const AcDbObjectIdArray& ids, AcGeVector3d& direction, int index) const;

    AcGeVector3d m_bayDirection;
    AcGeVector3d m_depthDirection;
};
