#include "vemo/QVGeoOpr.h"

#include "arxbase/QvAcDbOpenAction.h"

CQVGeoOpr* CQVGeoOpr::Instance()
{
    static CQVGeoOpr instance;
    return &instance;
}

int CQVGeoOpr::GetIntersectPoints(AcDbObjectId id, const AcDbObjectIdArray& others, AcGePoint3dArray& points) const
{
    CQvAcDbOpenAction openLine;
    AcDbEntity* line = nullptr;
    if (openLine.OpenEntity(line, id, AcDb::kForRead, false, L"QVGeoOpr", __LINE__) != Acad::eOk)
        return 0;
    for (int i = 0; i < others.length(); ++i) {
        if (others[i] == id)
            continue;
        CQvAcDbOpenAction openOther;
        AcDbEntity* other = nullptr;
        if (openOther.OpenEntity(other, others[i], AcDb::kForRead, false, L"QVGeoOpr", __LINE__) == Acad::eOk)
            line->intersectWith(other, AcDb::kOnBothOperands, points);
    }
    return 1;
}
