// CQVWatchWinMsg: the window-message filter, the view corners, the pixel
// size reported to the project and the redraw of 3D components.

#include "marks/QVWatchWinMsg.h"

#include "marks/DocData.h"

#include "acentbase/AcEnt3D.h"
#include "acentbase/QvAcBan.h"
#include "acentbase/QvAcLiang.h"
#include "acentbase/QvAcLiangDerocate.h"
#include "acentbase/QvAcWall.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "base/ErrLog.h"
#include "base/QvCommon.h"
#include "kernel/QvEntJig.h"
#include "kernelbase/QVERROR.h"
#include "project/ProjectVar.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/doc/AcAxDocLock.h"
#include "arx/ed/AcEdDisplay.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdWinMsgFilter.h"
#include "arx/gs/AcGsView.h"
#include "arx/ui/AcadDwgView.h"
#include "arx/ui/AcadFrame.h"

#include <exception>
#include <memory>

namespace {

constexpr int kLogLevel = 1001;
// The answer of an upgrade that ends the redraw of components.
constexpr int kUpgradeRefused = 320;
// How far a view corner must move before the symbols are refitted.
constexpr double kCornerMove = 1.0;

double realVar(const wchar_t* name)
{
    resbuf value;
    return acedGetVar(name, &value) == RTNORM && value.restype == RTREAL ? value.resval.rreal : 0.0;
}

AcGePoint3d pointVar(const wchar_t* name)
{
    resbuf value;
    if (acedGetVar(name, &value) != RTNORM || (value.restype != RTPOINT && value.restype != RT3DPOINT))
        return AcGePoint3d();
    return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
}

int intVar(const wchar_t* name)
{
    resbuf value;
    return acedGetVar(name, &value) == RTNORM && value.restype == RTSHORT ? value.resval.rint : 0;
}

bool isHostInFront()
{
    if (GetForegroundWindow() != acedGetAcadFrame()->m_hWnd)
        return false;
    const CWnd* view = acedGetAcadDwgView();
    return view != nullptr && IsWindow(view->m_hWnd);
}

} // namespace

bool CQVWatchWinMsg::InstallFilter() { return acedRegisterFilterWinMsg(&CQVWatchWinMsg::WinHook); }

bool CQVWatchWinMsg::RemoveFilter() { return acedRemoveFilterWinMsg(&CQVWatchWinMsg::WinHook); }

void CQVWatchWinMsg::GetViewCorners(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight)
{
    const double height = realVar(L"VIEWSIZE");
    const AcGePoint3d center = pointVar(L"VIEWCTR");
    const AcGePoint3d screen = pointVar(L"SCREENSIZE");
    const double width = qvcommon::CompareDbl(screen.y, 0.0) != 0 ? screen.x / screen.y * height : height;
    lowerLeft = AcGePoint3d(center.x - width / 2.0, center.y - height / 2.0, 0.0);
    upperRight = AcGePoint3d(center.x + width / 2.0, center.y + height / 2.0, 0.0);
}

bool CQVWatchWinMsg::WinHook(MSG* message)
{
    if (message == nullptr || !isHostInFront())
        return false;
    const bool wheel = message->message == WM_MOUSEWHEEL;
    if (wheel)
        ++s_wheelCount;
    AcGePoint3d lowerLeft, upperRight;
    try {
        GetViewCorners(lowerLeft, upperRight);
    } catch (const std::exception&) {
        QVERROR::PrintInfo(CString(L"轴网PrintInt错误:") + L"0", kLogLevel);
        return false;
    }
    // Every mouse move, the second and later wheel turns in a row and the
    // first other message after a wheel turn; never a single wheel turn.
    const bool check = message->message == WM_MOUSEMOVE || s_wheelCount++ > 0;
    if (check)
        Instance()->CheckView(lowerLeft, upperRight);
    if (wheel) {
        UpdatePixelArea(lowerLeft + (upperRight - lowerLeft) / 2.0);
        if (CProjectVar::Instance()->IsDeal3DVariegated() != 0)
            Refresh3DComponents();
    } else {
        s_wheelCount = -1;
    }
    return false;
}

void CQVWatchWinMsg::CheckView(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight)
{
    CDocData& record = CDocData::Current();
    if (lowerLeft.distanceTo(record.m_ptViewMin) <= kCornerMove &&
        upperRight.distanceTo(record.m_ptViewMax) <= kCornerMove)
        return;
    record.m_ptViewMin = lowerLeft;
    record.m_ptViewMax = upperRight;
    LoadDocState();
    if (m_bEnabled != 1 || m_bHidden != 0)
        return;
    if (m_bSkipOnce != 0) {
        m_bSkipOnce = 0;
        return;
    }
    if (!RemoveFilter())
        return;
    RefitUnderLock();
    InstallFilter();
}

void CQVWatchWinMsg::RefitUnderLock()
{
    AcAxDocLock lock;
    if (lock.lockStatus() != Acad::eOk)
        return;
    try {
        CProjectVar::CDbReactorHide quiet;
        UpdateByScreen();
        AcApDocument* doc = acDocManager->curDocument();
        if (acedIsDragging() != 0 && CQvEntJig::CUpdate::Instance()->IsDraging() &&
            CQvEntJig::m_bInUpdateCommand == 0) {
            CQvEntJig::m_bInUpdateCommand = 1;
            acDocManager->sendStringToExecute(doc, L"P\n", false, true, false);
        } else {
            if (doc != nullptr)
                doc->transactionManager()->flushGraphics();
            acedUpdateDisplay();
        }
    } catch (const std::exception&) {
        QvCls::oth::CErrLog::Instance()->PrintErrorMsg(L"CQVWatchWinMsg::WinHook error", kLogLevel);
    }
}

// A view that shows no pixels leaves the project's pixel size as it was.
void CQVWatchWinMsg::UpdatePixelArea(const AcGePoint3d& center)
{
    const AcGsView* view = acgsGetGsView(intVar(L"CVPORT"), false);
    if (view == nullptr || !view->isValid())
        return;
    AcGePoint2d pixels;
    if (!view->getNumPixelsInUnitSquare(center, pixels, true) || pixels.x == 0.0 || pixels.y == 0.0)
        return;
    CProjectVar::Instance()->SetPixelArea(1.0 / pixels.x, 1.0 / pixels.y);
}

namespace {

bool isRedrawnComponent(const AcDbEntity* entity)
{
    if (CQvAcWall::cast(entity) != nullptr || CQvAcLiang::cast(entity) != nullptr ||
        CQvAcLiangDerocate::cast(entity) != nullptr || CQvAcBan::cast(entity) != nullptr)
        return true;
    const CAcEnt3D* component = CAcEnt3D::cast(entity);
    if (component == nullptr)
        return false;
    const int type = component->GetComtype();
    const int kind = type - type % 100;
    return kind == 100 || kind == 300 || kind == 400 || type == 713;
}

} // namespace

void CQVWatchWinMsg::Refresh3DComponents()
{
    const int show = CProjectVar::Instance()->Get3DShow();
    if (show != 1 && show != 2)
        return;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(
        CGUtilDb::GetModelSpaceRecordIterator(acdbHostApplicationServices()->workingDatabase()));
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (it->getEntityId(id) != Acad::eOk ||
            open.OpenEntity(entity, id, AcDb::kForRead, false, L".\\QVWatchWinMsg", __LINE__) != Acad::eOk)
            continue;
        if (!isRedrawnComponent(entity))
            continue;
        const Acad::ErrorStatus status = entity->upgradeOpen();
        if (static_cast<int>(status) == kUpgradeRefused)
            return;
        if (status == Acad::eOk)
            entity->recordGraphicsModified();
    }
}
