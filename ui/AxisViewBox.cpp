#include "ui/AxisViewBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

void CAxisViewBox::AddDrawing(CVectorView& view, const std::function<CSize(const CString&)>& measure)
{
    const CVectorViewCoordTran& tran = *view.GetVectorViewCoordTran();
    const CGraphicDocument& drawing = *view.GetDocument();
    for (int i = 0; i < drawing.GetCount(); ++i) {
        const CVectorDrawable& d = drawing.GetAt(i);
        switch (d.kind) {
        case CVectorDrawable::kLine:
            AddPoint(tran, d.x1, d.y1);
            AddPoint(tran, d.x2, d.y2);
            break;
        case CVectorDrawable::kArc:
            AddArc(tran, d);
            break;
        case CVectorDrawable::kText:
            AddText(tran, d, measure(d.text));
            break;
        }
    }
}

bool CAxisViewBox::IsWithin(double width, double height, double margin) const
{
    if (m_left > m_right)
        return true;
    return m_left >= margin && m_top >= margin && m_right <= width - margin && m_bottom <= height - margin;
}

void CAxisViewBox::AddPoint(const CVectorViewCoordTran& tran, double x, double y)
{
    const double wx = tran.ToWindowX(x);
    const double wy = tran.ToWindowY(y);
    m_left = std::min(m_left, wx);
    m_right = std::max(m_right, wx);
    m_top = std::min(m_top, wy);
    m_bottom = std::max(m_bottom, wy);
}

// The ends and every quarter point that the sweep, counter-clockwise from
// the start, passes; a sweep of none or of a whole turn is a circle.
void CAxisViewBox::AddArc(const CVectorViewCoordTran& tran, const CVectorDrawable& arc)
{
    double sweep = arc.endAngle - arc.startAngle;
    if (sweep < 0.0)
        sweep += 2.0 * kPi;
    const bool circle = sweep <= 1e-12 || sweep >= 2.0 * kPi - 1e-6;
    const double start = circle ? 0.0 : arc.startAngle;
    const double end = circle ? 2.0 * kPi : arc.startAngle + sweep;
    const auto at = [&](double angle) {
        AddPoint(tran, arc.x1 + arc.radius * std::cos(angle), arc.y1 + arc.radius * std::sin(angle));
    };
    at(start);
    at(end);
    for (double k = std::ceil(start / (kPi / 2.0)); k * (kPi / 2.0) < end; k += 1.0)
        at(k * (kPi / 2.0));
}

// A text hangs right and down from its corner, turned about it.
void CAxisViewBox::AddText(const CVectorViewCoordTran& tran, const CVectorDrawable& text, const CSize& size)
{
    const double c = std::cos(text.rotation);
    const double s = std::sin(text.rotation);
    const double w = size.cx;
    const double h = size.cy;
    const double corners[4][2] = {{0.0, 0.0}, {w, 0.0}, {w, -h}, {0.0, -h}};
    for (const auto& corner : corners)
        AddPoint(tran, text.x1 + corner[0] * c - corner[1] * s, text.y1 + corner[0] * s + corner[1] * c);
}
