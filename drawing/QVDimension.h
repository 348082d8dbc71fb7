#pragma once
// One dimension of a grid's dimension chains: aligned between two points of
// a straight grid ("QV_DIMSTYLE_LINE"), or three-point angular about the
// centre of an arc grid ("QV_DIMSTYLE"), with the arrow blocks
// "DimJJ_Arrow_Axis" and "_ARCHTICK". The styles and blocks are made once per
// drawing and found by name afterwards.

#include "drawing/QVEntBase.h"

#include "arx/ge/AcGePoint3d.h"

class AcDbDatabase;
class AcDbDimension;
class AcDbDimStyleTable;
class AcDbDimStyleTableRecord;

class CQVDimension : public CQVEntBase {
public:
    CQVDimension();
    // Aligned between the two extension line origins; the dimension line
    // passes through the first point.
    CQVDimension(const AcGePoint3d& first, const AcGePoint3d& second, const CString& layer);
    // Angular about the centre from the first to the second point; the arc
    // passes through the first point.
    CQVDimension(const AcGePoint3d& centre, const AcGePoint3d& first, const AcGePoint3d& second, const CString& layer);
    ~CQVDimension() override;

    // 0, or 1001 when no dimension is left in the drawing.
    int Create() override;

    // "DimJJ_Arrow_Axis" in the working database (or the given one); false
    // only when its block table cannot be opened.
    bool EnsureArrowBlock();
    bool EnsureArrowBlock(AcDbDatabase* db);
    // "_ARCHTICK" in the database: 1 with its id when it was there, 0 with the
    // id when it was just made, 0 with a null id when it could not be made.
    int EnsureArchTickBlock(AcDbDatabase* db, AcDbObjectId& blockId);

    // The style of that name, found or made (from the source style when one
    // is given, else with this system's variables): 1 with its id, else 0
    // with a null id.
    int GetOrCreateDimStyle(const CString& name, AcDbObjectId& styleId, AcDbDatabase* db,
                            AcDbObjectId sourceId = AcDbObjectId::kNull);
    int GetArcDimStyle(AcDbObjectId& styleId, AcDbDatabase* db, AcDbObjectId sourceId = AcDbObjectId::kNull);
    int GetLineDimStyle(AcDbObjectId& styleId, AcDbDatabase* db, AcDbObjectId sourceId = AcDbObjectId::kNull);
    int FindDimStyle(AcDbDatabase* db, const CString& name, AcDbObjectId& styleId);
    // A new record (not yet in a table) with the name and this system's
    // variables; the caller adds and closes it.
    AcDbDimStyleTableRecord* NewDimStyle(AcDbObjectId blockId, const CString& name);
    void SetDimStyleVars(AcDbDimStyleTableRecord* style, AcDbObjectId blockId);
    // Sets both precisions of "QV_DIMSTYLE_LINE"; a missing style or negative
    // decimals change nothing.
    void UpdateDimdecToZero(AcDbDatabase* db, int decimals);

    double GetSize() const { return m_dSize; }
    void SetSize(double size) { m_dSize = size; }
    int IsAngular() const { return m_nAngular; }

private:
    AcDbDimension* NewDimension(AcDbDatabase* db);
    void SetOverrides(AcDbDimension* dimension) const;
    AcDbDimStyleTableRecord* CloneDimStyle(AcDbObjectId sourceId, const CString& name);
    static int AddStyle(AcDbDimStyleTable* table, AcDbDimStyleTableRecord* style, AcDbObjectId& styleId);

    AcGePoint3d m_ptDimLine;
    AcGePoint3d m_ptFirst;
    AcGePoint3d m_ptSecond;
    CString m_strLayer;
    int m_nAngular = 0;
    double m_dSize = 300.0;
};
