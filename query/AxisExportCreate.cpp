// CAxisExport: creating grids, adding entities to them and the floating symbols.

#include "query/AxisExport.h"
#include "query/AxisLockManager.h"

#include "drawing/QVAxis.h"
#include "drawing/QVDimension.h"
#include "grid/GeAxis.h"
#include "marks/QVWatchWinMsg.h"
#include "shell/CompLogicAxis.h"

#include "arxbase/ChangeEntDrawOrder.h"
#include "arxbase/QvFunEnt.h"
#include "project/ProjectVar.h"

#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcAxDocLock.h"

int CAxisExport::CreateAxis(CAxisXML* definition, AcGePoint3d insertion)
{
    if (definition == nullptr)
        return 0;
    // The axis layers are locked between commands; the grid is drawn on them
    // unlocked and their lock put back.
    CAxisLockManager unlocked;
    CQVAxis drawer(definition);
    drawer.SetInsertPoint(insertion);
    AcDbObjectIdArray drawn;
    return drawer.DrawGrid(drawn, 0);
}

CString CAxisExport::CreateAxis(AcDbDatabase* db)
{
    if (db == nullptr)
        return CString();
    CQVAxis drawer;
    drawer.CreateGridLayers(db);
    return drawer.NewGridId();
}

int CAxisExport::PushAxisBack()
{
    AcDbObjectIdArray axes;
    GetAllAxisLine(axes);
    QvCls::ent::CChangeEntDrawOrder::moveToBottom(axes);
    return 1;
}

int CAxisExport::AppendAxisObj(AcDbEntity* entity, CString grid, int kind, CString number, CString text, int dimension,
                               AcDbDatabase* db)
{
    AcDbObjectId id;
    return AppendAxisObj(entity, id, grid, kind, number, text, dimension, db);
}

int CAxisExport::AppendAxisObj(AcDbEntity* entity, AcDbObjectId& id, const CString& grid, int kind,
                               const CString& number, const CString& text, int dimension, AcDbDatabase* db)
{
    AcDbDatabase* target = db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
    if (entity != nullptr && dimension != 0 && target != acdbHostApplicationServices()->workingDatabase())
        CQVDimension().EnsureArrowBlock(target); // the dimension's arrowheads live in its own drawing
    int appended = 0;
    {
        CAxisLockManager unlocked(target);
        id = AcDbObjectId();
        appended = CQVAxis().AppendGridEntity(entity, id, grid, kind, number, text, dimension, db);
        // An entity left without its tag would count as a line of no grid.
        if (appended == 0 && !id.isNull()) {
            QvFun::ent::Erase(id, true);
            id = AcDbObjectId();
        }
    }
    if (appended != 0 && (kind & CGeAxis::kAxisLine) != 0 && number.Find(L"QVA") < 0)
        CCompLogicAxis::Instance()->AddAmForAxisObj(id, number);
    return appended;
}

void CAxisExport::UpdateDimdecToZero(AcDbDatabase* db, int decimals)
{
    CQVDimension().UpdateDimdecToZero(db, decimals);
}

void CAxisExport::ReBuildAM()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcAxDocLock lock(db);
    if (lock.lockStatus() != Acad::eOk)
        return;
    CProjectVar::CDbReactorHide quiet;
    if (CQVWatchWinMsg::Instance()->ResetAmManager() != 0)
        return;
    AcDbObjectIdArray axes;
    CAxisExport().GetAllAxisLine(db, axes);
    if (!axes.isEmpty())
        CCompLogicAxis::Instance()->RebuildActivityMarks(axes);
}
