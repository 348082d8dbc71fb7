#include "query/BorderSide.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding of the border's own arithmetic stays far below this share of the
// largest coordinate involved.
const double kBand = 1.0e-10;

double Largest(const AcGePoint3d& p) { return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }

} // namespace

CBorderSide::CBorderSide(const CGeBorder* border) : m_border(border)
{
    if (border == nullptr || border->IsNull() || border->IsArc())
        return;
    m_begin = border->GetPointBegin();
    m_along = border->GetPointEnd() - m_begin;
    m_lengthSqrd = m_along.lengthSqrd();
    if (!(m_lengthSqrd > 0.0) || !std::isfinite(m_lengthSqrd))
        return;
    m_tangent = border->GetTanVct(m_begin);
    m_scale = std::max(Largest(m_begin), Largest(border->GetPointEnd())) + kOnDistance;
    m_fast = true;
}

int CBorderSide::ExactSideOf(const AcGePoint3d& point) const
{
    if (m_border->IsPtOn(point, kOnDistance))
        return kOn;
    return m_border->IsLeft(point) ? kLeft : kRight;
}

int CBorderSide::SideOf(const AcGePoint3d& point) const
{
    if (!m_fast)
        return ExactSideOf(point);
    const double band = kBand * std::max(m_scale, Largest(point));
    if (!(band < 0.25)) // coordinates so large that the band swallows the on-line distance
        return ExactSideOf(point);
    const double wx = point.x - m_begin.x;
    const double wy = point.y - m_begin.y;
    const double wz = point.z - m_begin.z;
    const double t = (wx * m_along.x + wy * m_along.y + wz * m_along.z) / m_lengthSqrd;
    const double c = std::clamp(t, 0.0, 1.0);
    const double dx = wx - m_along.x * c;
    const double dy = wy - m_along.y * c;
    const double dz = wz - m_along.z * c;
    // The squared distance against (1 -+ band)^2, the band's square dropped
    // to the safe side.
    const double squared = dx * dx + dy * dy + dz * dz;
    if (!std::isfinite(squared) || std::fabs(squared - kOnDistance * kOnDistance) <= 2.0 * band * kOnDistance)
        return ExactSideOf(point);
    if (squared < kOnDistance * kOnDistance)
        return kOn;
    // The left test measures from the foot on the whole line.
    const double ex = wx - m_along.x * t;
    const double ey = wy - m_along.y * t;
    const double cross = m_tangent.x * ey - m_tangent.y * ex;
    if (std::fabs(cross) <= band)
        return m_border->IsLeft(point) ? kLeft : kRight;
    return cross > 0.0 ? kLeft : kRight;
}
