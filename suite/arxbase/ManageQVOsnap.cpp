#include "arxbase/ManageQVOsnap.h"

#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbLine.h"

#include <memory>

CManageQVOsnap* CManageQVOsnap::Instance()
{
    static CManageQVOsnap manager;
    return &manager;
}

void CManageQVOsnap::RefreshAxisPt(AcDbDatabase* db)
{
    m_points.setLogicalLength(0);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbCurve* curve = AcDbCurve::cast(entity);
        AcGePoint3d start, end;
        if ((AcDbLine::cast(entity) != nullptr || AcDbArc::cast(entity) != nullptr) &&
            CString(entity->layer()).CompareNoCase(L"QV_轴网") == 0 && curve->getStartPoint(start) == Acad::eOk &&
            curve->getEndPoint(end) == Acad::eOk) {
            m_points.append(start);
            m_points.append(end);
        }
        entity->close();
    }
}
