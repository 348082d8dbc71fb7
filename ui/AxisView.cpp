#include "ui/AxisView.h"
#include "ui/AxisViewBox.h"

#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"

#include "base/QvClock.h"
#include "base/QvCommon.h"
#include "mfc/DC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const Gdiplus::Color kInsertMarkColor(0xFFFF0000u);
const Gdiplus::Color kAxisCrossColor(0xFFFFFFFFu);
constexpr double kPi = std::numbers::pi;
constexpr int kDrawClock = 11;
// Pixels kept free inside the control's border.
constexpr double kMargin = 4.0;
// Doublings or halvings tried to bracket the fitting scale, then halvings of
// the bracket.
constexpr int kSearchSteps = 60;
constexpr int kBisections = 40;

double toRadians(double degrees) { return degrees / 180.0 * kPi; }

AcGeVector3d turned(AcGeVector3d v, double angle) { return v.rotateBy(angle, AcGeVector3d::kZAxis); }

AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
}

// The direction of a straight grid's number or dimension by the first side bit set.
AcGeVector3d sideDirection(int kind, const AcGeVector3d& along, const AcGeVector3d& xAxis)
{
    if (kind & CGeAxis::kUpperBay)
        return along;
    if (kind & CGeAxis::kLowerBay)
        return -along;
    if (kind & CGeAxis::kLeftDepth)
        return -xAxis;
    if (kind & CGeAxis::kRightDepth)
        return xAxis;
    return AcGeVector3d(0.0, 0.0, 0.0);
}

} // namespace

CAxisView::CAxisView(CVectorView* view)
    : m_normalColor(0x0000FF00u),
      m_highlightColor(0xFFFFFF00u),
      m_pView(view),
      m_pTarget(view)
{
}

CAxisView::~CAxisView() = default;

void CAxisView::ControlSize(double& width, double& height) const
{
    RECT rect{};
    if (m_pView != nullptr)
        m_pView->GetWindowRect(&rect);
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

void CAxisView::SetOrigin(double originX, double originY)
{
    CVectorViewCoordTran* tran = m_pTarget->GetVectorViewCoordTran();
    tran->SetOriginX(originX);
    tran->SetOriginY(originY);
    tran->SetScale(1.0);
}

void CAxisView::AddLine(const AcGePoint3d& start, const AcGePoint3d& end, Gdiplus::Color color)
{
    m_pTarget->AddLine(AcGePoint2d(start.x * m_dScale, start.y * m_dScale),
                       AcGePoint2d(end.x * m_dScale, end.y * m_dScale), color, CString(), CString(), 0, 1);
}

void CAxisView::AddArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                       Gdiplus::Color color)
{
    m_pTarget->AddArc(AcGePoint2d(centre.x * m_dScale, centre.y * m_dScale), static_cast<float>(radius * m_dScale),
                      static_cast<float>(startAngle), static_cast<float>(endAngle), color, CString(), CString(), 0, 1);
}

void CAxisView::DrawNumberCircle(const AcGePoint3d& centre, double radius, Gdiplus::Color color)
{
    AddArc(centre, radius, 0.0, 2.0 * kPi, color);
}

void CAxisView::AddCenteredText(const AcGePoint3d& point, const CString& text, Gdiplus::Color color)
{
    const CSize size = TextSize(text);
    const double x = point.x * m_dScale - size.cx / 2;
    const double y = point.y * m_dScale + size.cy / 2;
    m_pTarget->AddText(AcGePoint2d(x, y), text, 0.0, color, 1);
}

// Measured with the device context of the control's window.
CSize CAxisView::TextSize(const CString& text) const
{
    CSize size(0, 0);
    if (CDC* dc = m_pView->GetDC()) {
        size = dc->GetTextExtent(text);
        m_pView->ReleaseDC(dc);
    }
    return size;
}

AcGePoint3d CAxisView::OffsetPoint(const AcGePoint3d& point, const AcGeVector3d& direction, double pixels) const
{
    return point + direction.normal() * (pixels / m_dScale);
}

void CAxisView::FormatTrimmedNumber(double value, int decimals, CString& text)
{
    text = qvcommon::SimpleStr(value, decimals);
}

int CAxisView::IsLinePageShown(const CAxisXML_Line& definition, int kind) const
{
    return ((kind & CGeAxis::kUpperBay) && definition.IsSKJShow()) ||
                   ((kind & CGeAxis::kLowerBay) && definition.IsXKJShow()) ||
                   ((kind & CGeAxis::kLeftDepth) && definition.IsZJSShow()) ||
                   ((kind & CGeAxis::kRightDepth) && definition.IsYJSShow())
               ? 1
               : 0;
}

int CAxisView::IsArcPageShown(const CAxisXML_Arc& definition, int kind) const
{
    return ((kind & CGeAxis::kArcGroup) && definition.IsYXJShow()) ||
                   ((kind & CGeAxis::kRadialGroup) && definition.IsRadiusJSShow())
               ? 1
               : 0;
}

void CAxisView::DrawCrossLines(const AcGePoint3d& point, Gdiplus::Color color)
{
    const AcGeVector3d up(0.0, 200.0 / m_dScale, 0.0);
    const AcGeVector3d right(300.0 / m_dScale, 0.0, 0.0);
    AddLine(point - up, point + up, color);
    AddLine(point - right, point + right, color);
}

Gdiplus::Color CAxisView::LineHighlight(int kind) const
{
    if (kind & CGeAxis::kBaySides)
        return Highlighted(m_nCurrentTable == 0 || m_nCurrentTable == 2);
    if (kind & CGeAxis::kDepthSides)
        return Highlighted(m_nCurrentTable == 1 || m_nCurrentTable == 3);
    return m_normalColor;
}

void CAxisView::DrawTick(const AcGePoint3d& point, const AcGeVector3d& tick, Gdiplus::Color color)
{
    AddLine(point - tick, point + tick, color);
}

void CAxisView::DrawDimensionMarks(const AcGePoint3d& first, const AcGePoint3d& second, const AcGeVector3d& tick,
                                   Gdiplus::Color color)
{
    const AcGeVector3d slash = turned(tick, 3.0 * kPi / 4.0);
    DrawTick(first, tick, color);
    DrawTick(second, tick, color);
    DrawTick(first, slash, color);
    DrawTick(second, slash, color);
    AddLine(first, second, color);
    CString length;
    FormatTrimmedNumber(first.distanceTo(second), 3, length);
    AddCenteredText(midpoint(first, second), length, color);
}

// The largest scale at which what the paint draws lies inside the control
// less the margin, the centre rule kept; the guess when even the smallest
// does not fit (a control smaller than the pixel-sized marks). Each tried
// scale is drawn into a drawing that is never shown.
double CAxisView::FitScale(double guess, double width, double height, const std::function<void()>& paint)
{
    CVectorView measured;
    CVectorView* const control = m_pTarget;
    m_pTarget = &measured;
    const auto fits = [&](double scale) {
        measured.GetDocument()->Reset();
        m_dScale = scale;
        paint();
        CAxisViewBox box;
        box.AddDrawing(measured, [this](const CString& text) { return TextSize(text); });
        return box.IsWithin(width, height, kMargin);
    };
    double low = guess;
    bool fitting = fits(low);
    for (int i = 0; !fitting && i < kSearchSteps; ++i)
        fitting = fits(low /= 2.0);
    double high = 2.0 * low;
    for (int i = 0; fitting && i < kSearchSteps && fits(high); ++i) {
        low = high;
        high *= 2.0;
    }
    for (int i = 0; fitting && i < kBisections; ++i) {
        const double middle = (low + high) / 2.0;
        (fits(middle) ? low : high) = middle;
    }
    m_pTarget = control;
    return fitting ? low : guess;
}

void CAxisView::FinishDraw(bool drawn)
{
    if (drawn)
        qvcommon::EndClock(kDrawClock);
    qvcommon::ShowAllClock();
    qvcommon::ReleaseAllClock();
}

void CAxisView::DrawLineGridPreview(CAxisXML_Line* definition)
{
    if (definition == nullptr || m_pView == nullptr || definition->TypeOf() != 0)
        return;
    CAxisXML_Line grid(*definition);
    CGeAxis_Line generator(grid);
    generator.SetOffstBase(250.0);
    generator.Analyse();
    m_dTextSize = generator.GetTextSize();
    double width = 0.0;
    double height = 0.0;
    ControlSize(width, height);
    const double bays = grid.GetMaxLengthOfKJ();
    const double depths = grid.GetMaxLengthOfJS();
    if (!(bays > 0.0) || !(depths > 0.0)) {
        FinishDraw(false);
        return;
    }
    const double guess = 0.5 * std::min(width / bays, height / depths);
    if (!(guess > 0.0) || !std::isfinite(guess)) {
        FinishDraw(false);
        return;
    }
    const auto paint = [&] { PaintLineGrid(grid, generator, width, height); };
    m_dScale = FitScale(guess, width, height, paint);
    paint();
    FinishDraw(true);
}

void CAxisView::PaintLineGrid(const CAxisXML_Line& grid, CGeAxis_Line& generator, double width, double height)
{
    const int dimensionOffset = static_cast<int>((-4.0 * m_dTextSize * m_dScale) * 2.0 / 3.0 + 50.0);
    const AcGePoint3d centre = generator.GetCenterPoint();
    const AcGePoint2d c(centre.x * m_dScale, centre.y * m_dScale);
    SetOrigin(c.x - width * 0.5, height + c.y - height * 0.5);
    DrawNumberCircle(generator.GetInsertPoint(), 10.0 / m_dScale, kInsertMarkColor);

    const AcGeVector3d xAxis(1.0, 0.0, 0.0);
    const AcGeVector3d along = turned(xAxis, toRadians(grid.GetAxisAngle())).normal();
    for (const CGeAxis::CGeAxisLine& line : generator.GetAxisLines())
        AddLine(line.m_ptStart, line.m_ptEnd, LineHighlight(line.m_nKind));
    for (const CGeAxis::CGeAxisLine& line : generator.GetExtensionLines()) {
        const AcGeVector3d side = sideDirection(line.m_nKind, along, xAxis);
        const AcGePoint3d at = side.length() > 0.0 ? OffsetPoint(line.m_ptStart, side, 15.0) : line.m_ptStart;
        if (IsLinePageShown(grid, line.m_nKind))
            AddCenteredText(at, line.GetText1(), LineHighlight(line.m_nKind));
    }
    for (const CGeAxis::CGeAxisDimension& dimension : generator.GetDimensions()) {
        if ((dimension.m_nKind & CGeAxis::kTotalDimension) == 0)
            continue;
        const AcGeVector3d side = sideDirection(dimension.m_nKind, along, xAxis);
        AcGePoint3d first = dimension.m_ptFirst;
        AcGePoint3d second = dimension.m_ptSecond;
        if (side.length() > 0.0) {
            first = OffsetPoint(first, side, dimensionOffset);
            second = OffsetPoint(second, side, dimensionOffset);
        }
        if (!IsLinePageShown(grid, dimension.m_nKind) || first.distanceTo(second) <= 0.0)
            continue;
        const AcGeVector3d tick = turned((second - first).normal(), kPi / 2.0) * (5.0 / m_dScale);
        DrawDimensionMarks(first, second, tick, LineHighlight(dimension.m_nKind));
    }
    m_pTarget->transformBy(toRadians(grid.GetRotateAngle()), c);
}

void CAxisView::DrawArcGridPreview(CAxisXML_Arc* definition)
{
    if (definition == nullptr || m_pView == nullptr || definition->TypeOf() != 1)
        return;
    CAxisXML_Arc grid(*definition);
    CGeAxis_Arc generator(grid);
    generator.Analyse();
    m_dTextSize = generator.GetTextSize();
    double width = 0.0;
    double height = 0.0;
    ControlSize(width, height);
    const double outer = grid.GetMinRadius() + grid.GetMaxLengthOfJS();
    if (!(outer > 0.0)) {
        FinishDraw(false);
        return;
    }
    const double guess = 0.6 * width / (2.0 * outer);
    if (!(guess > 0.0) || !std::isfinite(guess)) {
        FinishDraw(false);
        return;
    }
    const auto paint = [&] { PaintArcGrid(grid, generator, width, height); };
    m_dScale = FitScale(guess, width, height, paint);
    paint();
    DrawAxisCross(width, height);
    FinishDraw(true);
}

void CAxisView::PaintArcGrid(CAxisXML_Arc& grid, CGeAxis_Arc& generator, double width, double height)
{
    SetOrigin(-width * 0.5, height * 0.5);
    DrawNumberCircle(generator.GetInsertPoint(), 10.0 / m_dScale, kInsertMarkColor);

    const AcGePoint3d origin(0.0, 0.0, 0.0);
    for (const CGeAxis::CGeAxisLine& line : generator.GetAxisLines())
        AddLine(line.m_ptStart, line.m_ptEnd, Highlighted(m_nCurrentTable == 1));
    for (const CGeAxis::CGeAxisArc& arc : generator.GetArcs())
        AddArc(origin, arc.m_dRadius, arc.m_dStartAngle, arc.m_dEndAngle, Highlighted(m_nCurrentTable == 0));
    for (const CGeAxis::CGeAxisLine& line : generator.GetExtensionLines()) {
        const AcGeVector3d towardsEnd = line.m_ptEnd - line.m_ptStart;
        const AcGePoint3d at =
            towardsEnd.length() > 0.0 ? OffsetPoint(line.m_ptStart, towardsEnd, 10.0) : line.m_ptStart;
        const bool lit = ((line.m_nKind & CGeAxis::kArcGroup) && m_nCurrentTable == 0) ||
                         ((line.m_nKind & CGeAxis::kRadialGroup) && m_nCurrentTable == 1);
        if (IsArcPageShown(grid, line.m_nKind))
            AddCenteredText(at, line.GetText1(), Highlighted(lit));
    }
    for (const CGeAxis::CGeAxisDimension& dimension : generator.GetDimensions()) {
        if ((dimension.m_nKind & CGeAxis::kTotalDimension) == 0 || dimension.m_ptFirst == dimension.m_ptSecond)
            continue;
        const AcGeVector3d normal = turned((dimension.m_ptSecond - dimension.m_ptFirst).normal(), kPi / 2.0);
        const AcGeVector3d side = grid.GetJSBZAt() == 0 ? -normal : normal;
        const AcGePoint3d first = OffsetPoint(dimension.m_ptFirst, side, 25.0);
        const AcGePoint3d second = OffsetPoint(dimension.m_ptSecond, side, 25.0);
        if (IsArcPageShown(grid, dimension.m_nKind))
            DrawDimensionMarks(first, second, normal * (5.0 / m_dScale), Highlighted(m_nCurrentTable == 1));
    }
    for (const CGeAxis::CGeAxisArc& arc : generator.GetArcDimensions()) {
        if ((arc.m_nKind & CGeAxis::kTotalDimension) == 0 || !IsArcPageShown(grid, arc.m_nKind))
            continue;
        const Gdiplus::Color color = Highlighted(m_nCurrentTable == 0);
        const double radius = arc.m_dRadius + 20.0 / m_dScale;
        const double a0 = arc.m_dStartAngle;
        const double a1 = arc.m_dEndAngle;
        const AcGeVector3d spoke(radius, 0.0, 0.0);
        for (const double angle : {a0, a1}) {
            const AcGePoint3d point = origin + turned(spoke, angle);
            const AcGeVector3d tick = (point - origin).normal() * (5.0 / m_dScale);
            DrawTick(point, tick, color);
            DrawTick(point, turned(tick, 3.0 * kPi / 4.0), color);
        }
        AddArc(origin, radius, a0, a1, color);
        CString degrees;
        FormatTrimmedNumber(std::fabs(a1 - a0) / kPi * 180.0, 3, degrees);
        AddCenteredText(origin + turned(spoke, a0 + (a1 - a0) / 2.0), degrees, color);
    }
    double turn = grid.GetRotateAngle();
    if (grid.GetAlignStyle() == 1)
        turn = -grid.GetMaxLengthOfYXJ();
    else if (grid.GetAlignStyle() == 2)
        turn = 90.0 - grid.GetMaxLengthOfYXJ();
    m_pTarget->transformBy(toRadians(turn), AcGePoint2d(0.0, 0.0));
}

// The axis cross, not turned, from the grid's centre to the margin.
void CAxisView::DrawAxisCross(double width, double height)
{
    const AcGePoint3d origin(0.0, 0.0, 0.0);
    const AcGePoint3d xEnd((width * 0.5 - kMargin) / m_dScale, 0.0, 0.0);
    const AcGePoint3d yEnd(0.0, (height * 0.5 - kMargin) / m_dScale, 0.0);
    AddLine(origin, xEnd, kAxisCrossColor);
    AddLine(origin, yEnd, kAxisCrossColor);
    const AcGeVector3d labelSide(-1.0, -1.0, 0.0);
    AddCenteredText(OffsetPoint(origin, labelSide, 10.0), L"o", kAxisCrossColor);
    AddCenteredText(OffsetPoint(xEnd, labelSide, 10.0), L"x", kAxisCrossColor);
    AddCenteredText(OffsetPoint(yEnd, labelSide, 10.0), L"y", kAxisCrossColor);
}
