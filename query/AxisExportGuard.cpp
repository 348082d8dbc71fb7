// CAxisExport: the lock of the axis layers and the hiding of the floating symbols.

#include "query/AxisExport.h"

#include "marks/QVWatchWinMsg.h"
#include "shell/CompLogicAxis.h"

CAxisExport::CQvAmHide::CQvAmHide()
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    if (watcher->IsHidden() != 0)
        return;
    watcher->ToggleHideAm();
    m_bHidByMe = watcher->IsHidden();
}

CAxisExport::CQvAmHide::~CQvAmHide()
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    if (m_bHidByMe != 0 && watcher->IsHidden() != 0)
        watcher->ToggleHideAm();
}

void CAxisExport::HideAM(int hide)
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    if (watcher->IsHidden() != (hide != 0 ? 1 : 0))
        watcher->ToggleHideAm();
}

void CAxisExport::LockAxis(AcDbDatabase* db) { CCompLogicAxis::Instance()->LockAxisLayersWithAxisColor(db); }

void CAxisExport::LockAxis(int lock) { CCompLogicAxis::Instance()->LockAxisLayers(lock); }

void CAxisExport::LockAxis(AcDbDatabase* db, int lock)
{
    CCompLogicAxis::Instance()->LockAxisLayersInDatabase(db, lock);
}
