#include "hooks/ViewState.h"

namespace {

struct View {
    AcGePoint3d center{0.0, 0.0, 0.0};
    double height = 10000.0;
    double screenWidth = 1600.0;
    double screenHeight = 900.0;
    bool dragging = false;
};

View& view()
{
    static View current;
    return current;
}

} // namespace

void ViewState::Set(const AcGePoint3d& center, double height)
{
    view().center = center;
    view().height = height;
}

void ViewState::SetScreenSize(double widthPixels, double heightPixels)
{
    view().screenWidth = widthPixels;
    view().screenHeight = heightPixels;
}

AcGePoint3d ViewState::Center() { return view().center; }

double ViewState::Height() { return view().height; }

double ViewState::ScreenWidth() { return view().screenWidth; }

double ViewState::ScreenHeight() { return view().screenHeight; }

double ViewState::Width()
{
    return view().screenHeight != 0.0 ? view().height * view().screenWidth / view().screenHeight : view().height;
}

int ViewState::Viewport() { return 2; }

void ViewState::SetDragging(bool dragging) { view().dragging = dragging; }

bool ViewState::IsDragging() { return view().dragging; }

void ViewState::Reset() { view() = View(); }
