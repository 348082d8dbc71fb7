#pragma once
// The map of an arc grid: arcs (kind 0x2001) ascending by radius in the
// first list, radial lines (kind 0x4001) ascending by angle in the second.
// A radial line's angle is that of its end farther from the centre, counted
// counter-clockwise from the start angle of the innermost arc, in [0, 2pi).

#include "query/AxisMap.h"

#include "arx/ge/AcGeCircArc3d.h"
#include "arx/ge/AcGePoint2d.h"
#include "arx/ge/AcGePoint3d.h"

class CAxisMap_Arc : public CAxisMap {
public:
    CAxisMap_Arc();
    ~CAxisMap_Arc() override;

    int GetMapType() const override;
    // 1 when the map holds at least one arc and one radial line; otherwise 0
    // and the map stays empty with the centre at (0,0). Ids of another grid,
    // untagged, erased or of the wrong entity class are left out.
    int BuildByIds(CString name, const AcDbObjectIdArray& ids) override;
    // The grid's lines on the layer "QV_轴网" of the current document.
    int BuildByName(CString name) override;

    // The centre of the innermost arc, z = 0.
    AcGePoint3d GetCenterPoint() const;
    // The offset walk of the straight map, radii along the arcs and angles
    // (radians) along the radial lines. "" with rest = offset when no list
    // holds the start number.
    CString WalkByOffset(CString start, double offset, double& rest) const;
    // The radius of the second arc minus that of the first; 0 when one of
    // them does not open as an arc.
    static double GetRadiusDiff(AcDbObjectId first, AcDbObjectId second);
    // The angle between two radial lines of the map: the difference of their
    // keys. Lines not both in the map: the unsigned angle of their
    // directions, in [0, pi]; a line that does not open counts as the zero
    // vector, whose angle is 0.
    double GetAngleBetween(AcDbObjectId a, AcDbObjectId b) const;
    // Appends the ids that open as arcs, ascending by radius.
    static void SortArcsByRadius(const AcDbObjectIdArray& ids, AcDbObjectIdArray& sorted);
    // Appends the ids that open as lines, ascending by their angle key on the
    // reference arc.
    static void SortRadialLinesByAngle(const AcDbObjectIdArray& ids, const AcGeCircArc3d& reference,
                                       AcDbObjectIdArray& sorted);
    // The key of a point: its angle from the arc's centre counter-clockwise
    // from the arc's start angle, in [0, 2pi); one within the tolerance below
    // a full turn counts as 0.
    static double AngleKey(const AcGeCircArc3d& reference, const AcGePoint3d& point);

private:
    struct Keyed {
        AcDbObjectIdArray ids;
        std::vector<CString> numbers;
        std::vector<double> keys;
    };

    static Keyed KeyArcs(const Family& family);
    static Keyed KeyRadialLines(const Family& family, const AcGeCircArc3d& reference);
    // The innermost arc as geometry; false when it does not open.
    static bool ReferenceArc(AcDbObjectId id, AcGeCircArc3d& reference);
    void AppendSorted(int listFlag, const Keyed& keyed);

    AcGePoint2d m_center;
};
