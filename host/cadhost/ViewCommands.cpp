#include "ViewCommands.h"

#include "HostSession.h"
#include "ModelSpace.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ui/AcadFrame.h"
#include "hooks/EditorEvents.h"
#include "hooks/ViewState.h"
#include "hooks/WinMessages.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The drawing window of this host, in pixels.
constexpr double kScreenWidth = 1600.0;
constexpr double kScreenHeight = 900.0;
// How many views ZOOM Previous can go back.
constexpr std::size_t kPreviousViews = 10;

struct View {
    AcGePoint3d center;
    double height;
};

std::vector<View>& previousViews()
{
    static std::vector<View> views;
    return views;
}

AcGePoint3d pointOf(const ads_point p) { return AcGePoint3d(p[0], p[1], 0.0); }

void cancelledUnlessNormal(int status)
{
    if (status == RTCAN)
        HostSession::Instance().MarkCancelled();
}

// The view shown, with the messages the host's message loop sends: two
// wheel turns for a zoom, then one mouse move.
void show(const View& view, bool zoom)
{
    ViewState::Set(view.center, view.height);
    if (zoom) {
        WinMessages::Send(WM_MOUSEWHEEL);
        WinMessages::Send(WM_MOUSEWHEEL);
    }
    WinMessages::Send(WM_MOUSEMOVE);
}

// The height of a view that shows the whole box in the window's proportions.
double heightShowing(double width, double height)
{
    const double aspect = ViewState::Width() / ViewState::Height();
    return std::max(height, width / aspect);
}

} // namespace

void ViewCommands::Register(const wchar_t* group)
{
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(group, L"ZOOM", L"ZOOM", ACRX_CMD::TRANSPARENT, Zoom);
    stack->addCommand(group, L"PAN", L"PAN", ACRX_CMD::TRANSPARENT, Pan);
    stack->addCommand(group, L"VIEWINFO", L"VIEWINFO", ACRX_CMD::TRANSPARENT, ViewInfo);
    stack->addCommand(group, L"REGEN", L"REGEN", ACRX_CMD::MODAL, Regen);
    stack->addCommand(group, L"AREA", L"AREA", ACRX_CMD::MODAL, Area);
    stack->addCommand(group, L"UNDO", L"UNDO", ACRX_CMD::MODAL, Undo);
}

void ViewCommands::StartUp()
{
    SetForegroundWindow(acedGetAcadFrame()->m_hWnd);
    ViewState::SetScreenSize(kScreenWidth, kScreenHeight);
}

void ViewCommands::ChangeView(const AcGePoint3d& center, double height, bool zoom)
{
    std::vector<View>& previous = previousViews();
    if (previous.size() == kPreviousViews)
        previous.erase(previous.begin());
    previous.push_back({ViewState::Center(), ViewState::Height()});
    show({center, height}, zoom);
}

void ViewCommands::Zoom()
{
    ads_point corner, other;
    acedInitGet(0, L"All Extents Previous");
    int status = acedGetPoint(nullptr, L"\nSpecify corner of window or [All/Extents/Previous]: ", corner);
    if (status == RTKWORD) {
        ZoomKeyword();
        return;
    }
    if (status == RTNORM)
        status = acedGetCorner(corner, L"\nSpecify opposite corner: ", other);
    if (status != RTNORM) {
        cancelledUnlessNormal(status);
        return;
    }
    const double width = std::abs(other[0] - corner[0]), height = std::abs(other[1] - corner[1]);
    if (width <= 0.0 || height <= 0.0) {
        acutPrintf(L"\nThe window has no area: the view is unchanged.");
        return;
    }
    ChangeView(pointOf(corner) + (pointOf(other) - pointOf(corner)) / 2.0, heightShowing(width, height), true);
}

void ViewCommands::ZoomKeyword()
{
    wchar_t keyword[kAcEdInputMax] = L"";
    acedGetInput(keyword);
    if (CString(keyword) != L"Previous") {
        if (!ZoomExtents())
            acutPrintf(L"\nNothing to zoom to: the view is unchanged.");
        return;
    }
    std::vector<View>& previous = previousViews();
    if (previous.empty()) {
        acutPrintf(L"\nNo previous view saved.");
        return;
    }
    show(previous.back(), true);
    previous.pop_back();
}

// All and Extents: this host keeps no drawing limits, so both show the
// extents of model space. False for a drawing without extents.
bool ViewCommands::ZoomExtents()
{
    AcDbExtents all;
    ModelSpace::ForEachEntity(acdbHostApplicationServices()->workingDatabase(), [&](const AcDbEntity& entity) {
        AcDbExtents box;
        if (entity.getGeomExtents(box) == Acad::eOk)
            all.addExt(box);
    });
    if (all.isEmpty())
        return false;
    const AcGeVector3d size = all.maxPoint() - all.minPoint();
    const double height = heightShowing(size.x, size.y);
    if (height <= 0.0)
        return false;
    ChangeView(all.minPoint() + size / 2.0, height, true);
    return true;
}

void ViewCommands::Pan()
{
    ads_point base, second;
    int status = acedGetPoint(nullptr, L"\nSpecify base point or displacement: ", base);
    if (status != RTNORM) {
        cancelledUnlessNormal(status);
        return;
    }
    status = acedGetPoint(base, L"\nSpecify second point: ", second);
    if (status == RTNONE) { // Enter: the first point is the displacement
        second[0] = second[1] = 0.0;
        std::swap(base, second);
    } else if (status != RTNORM) {
        cancelledUnlessNormal(status);
        return;
    }
    // The drawing moves from the base point to the second one.
    ChangeView(ViewState::Center() + (pointOf(base) - pointOf(second)), ViewState::Height(), false);
}

void ViewCommands::ViewInfo()
{
    const AcGePoint3d c = ViewState::Center();
    const double w = ViewState::Width() / 2.0, h = ViewState::Height() / 2.0;
    acutPrintf(L"\nView window %g,%g to %g,%g (%g x %g pixels); window-message filters: %d.", c.x - w, c.y - h, c.x + w,
               c.y + h, ViewState::ScreenWidth(), ViewState::ScreenHeight(), EditorEvents::WinMsgFilterCount());
}

void ViewCommands::Regen() { acutPrintf(L"\nRegenerating model."); }

void ViewCommands::Area() {}

void ViewCommands::Undo() { acutPrintf(L"\nNothing is undone: this host keeps no undo history."); }
