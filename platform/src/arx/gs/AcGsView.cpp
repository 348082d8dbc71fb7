#include "arx/gs/AcGsView.h"

#include "hooks/ViewState.h"

bool AcGsView::getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& pixelArea, bool) const
{
    if (ViewState::Height() <= 0.0)
        return false;
    const double perUnit = ViewState::ScreenHeight() / ViewState::Height();
    pixelArea = AcGePoint2d(perUnit, perUnit);
    return true;
}

AcGsView* acgsGetGsView(int viewportNumber, bool createIfNone)
{
    static AcGsView current;
    if (viewportNumber == ViewState::Viewport() || createIfNone)
        return &current;
    return nullptr;
}
