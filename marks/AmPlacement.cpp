#include "marks/AmPlacement.h"

#include <cmath>

namespace {

constexpr double kTol = 1e-8;
constexpr double kHalfPi = 1.5707963267948966;

int place(double x, double y, AcGePoint3d& at)
{
    at = AcGePoint3d(x, y, 0.0);
    return 1;
}

// The line's y at x and its x at y, through p and q.
double yAt(const AcGePoint3d& p, const AcGePoint3d& q, double x) { return p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x); }
double xAt(const AcGePoint3d& p, const AcGePoint3d& q, double y) { return p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y); }

// The angle from the x axis to the vector, counter-clockwise seen from +z.
double angleOf(const AcGeVector3d& v) { return v.angleTo(AcGeVector3d::kXAxis, -AcGeVector3d::kZAxis); }

bool isOnArc(double angle, double startAngle, double endAngle)
{
    if (endAngle > startAngle)
        return startAngle < angle && angle < endAngle;
    return angle > startAngle || angle < endAngle;
}

} // namespace

int CAmPlacement::SectorOf(const AcGeVector3d& direction)
{
    const double a = angleOf(direction);
    if (-kTol < a && a < 1.57)
        return 1;
    if (1.57 - kTol < a && a < 3.14)
        return 2;
    if (3.14 - kTol < a && a < 3.14 + 1.57)
        return 3;
    if (3.14 + 1.57 - kTol < a && a < 6.28)
        return 4;
    return 1;
}

int CAmPlacement::PlaceSegment(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& at) const
{
    if (a.isEqualTo(b))
        return 0; // no direction to enter the view along
    const AcGeVector3d d = (b - a).normal();
    if (IsOutside(a - kPush * d))
        return PlaceBySector(SectorOf(d), a, b, at);
    if (IsOutside(b + kPush * d))
        return PlaceBySector(SectorOf(-d), b, a, at);
    return 0;
}

int CAmPlacement::PlaceBySector(int sector, const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const
{
    switch (sector) {
    case 1:
        return PlaceRightUp(p, q, at);
    case 2:
        return PlaceLeftUp(p, q, at);
    case 3:
        return PlaceLeftDown(p, q, at);
    default:
        return PlaceRightDown(p, q, at);
    }
}

int CAmPlacement::PlaceRightUp(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const
{
    if (q.y - p.y < kTol) {
        if (p.y > m_y1 || p.y < m_y0)
            return 0;
        const double x = std::max(p.x, m_x0 + m_r);
        return x > q.x ? 0 : place(x, p.y, at);
    }
    double x = p.x, y = p.y;
    if (p.x < m_x0 + m_r) {
        x = m_x0 + m_r;
        y = yAt(p, q, x);
    } else if (!(p.x < m_x1 - m_r)) {
        return 0;
    }
    if (y > m_y1)
        return 0;
    if (y < m_y0) {
        y = m_y0 + m_r;
        x = xAt(p, q, y);
        return x > m_x1 - m_r || x > q.x ? 0 : place(x, y, at);
    }
    return y > q.y ? 0 : place(x, y, at);
}

int CAmPlacement::PlaceLeftUp(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const
{
    if (p.x - q.x < kTol) {
        if (p.x < m_x0 || p.x > m_x1)
            return 0;
        const double y = std::max(p.y, m_y0 + m_r);
        return y > q.y ? 0 : place(p.x, y, at);
    }
    double x = p.x, y = p.y;
    if (p.x > m_x1) {
        x = m_x1 - m_r;
        y = yAt(p, q, x);
    } else if (!(p.x > m_x0)) {
        return 0;
    }
    if (y > m_y1 - m_r)
        return 0;
    if (y < m_y0 + m_r) {
        y = m_y0 + m_r;
        x = xAt(p, q, y);
        return x < m_x0 || x < q.x ? 0 : place(x, y, at);
    }
    return y > q.y ? 0 : place(x, y, at);
}

int CAmPlacement::PlaceLeftDown(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const
{
    if (p.y - q.y < kTol) {
        if (p.y > m_y1 || p.y < m_y0)
            return 0;
        const double x = std::min(p.x, m_x1 - m_r);
        return x < q.x ? 0 : place(x, p.y, at);
    }
    double x = p.x, y = p.y;
    if (p.x > m_x1 - m_r) {
        x = m_x1 - m_r;
        y = yAt(p, q, x);
    } else if (!(p.x > m_x0)) {
        return 0;
    }
    if (y < m_y0)
        return 0;
    if (y > m_y1) {
        y = m_y1 - m_r;
        x = xAt(p, q, y);
        return x < m_x0 + m_r || x < q.x ? 0 : place(x, y, at);
    }
    return y < q.y ? 0 : place(x, y, at);
}

int CAmPlacement::PlaceRightDown(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const
{
    if (q.x - p.x < kTol) {
        if (p.x < m_x0 || p.x > m_x1)
            return 0;
        const double y = std::min(p.y, m_y1 - m_r);
        return y < q.y ? 0 : place(p.x, y, at);
    }
    double x = p.x, y = p.y;
    if (p.x < m_x0) {
        x = m_x0 + m_r;
        y = yAt(p, q, x);
    } else if (!(p.x < m_x1)) {
        return 0;
    }
    if (y < m_y0 + m_r)
        return 0;
    if (y > m_y1 - m_r) {
        y = m_y1 - m_r;
        x = xAt(p, q, y);
        return x > m_x1 || x > q.x ? 0 : place(x, y, at);
    }
    return y < q.y ? 0 : place(x, y, at);
}

int CAmPlacement::PlaceOnArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                             const AcGePoint3d& start, AcGePoint3d& at) const
{
    AcGeVector3d t = (center - start).normal();
    t.rotateBy(kHalfPi, AcGeVector3d::kZAxis);
    t.normalize();
    if (!IsOutside(start + kPush * t))
        return 0;
    if (m_x0 + m_r <= start.x && start.x <= m_x1 - m_r && m_y0 + m_r <= start.y && start.y <= m_y1 - m_r) {
        at = start;
        return 1;
    }
    const int first = SectorOf(t);
    for (int k = 0; k < 4; ++k) {
        if (PlaceOnSide((first - 1 + k) % 4 + 1, center, radius, startAngle, endAngle, at) == 1)
            return 1;
    }
    return 0;
}

// The crossings of the circle with the side's line, solved as a quadratic
// in the coordinate along the side; of two on the arc, the one of the
// smaller angle (the second root when the angles are equal).
int CAmPlacement::PlaceOnSide(int side, const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                              AcGePoint3d& at) const
{
    const bool vertical = side == 1 || side == 3;
    const double fixed = side == 1 ? m_x1 - m_r : side == 2 ? m_y1 - m_r : side == 3 ? m_x0 + m_r : m_y0 + m_r;
    const double lo = vertical ? m_y0 + m_r : m_x0 + m_r;
    const double hi = vertical ? m_y1 - m_r : m_x1 - m_r;
    const double along = vertical ? center.y : center.x; // the centre's coordinate along the side
    const double across = vertical ? center.x : center.y;
    const double disc =
        (2.0 * along) * (2.0 * along) - 4.0 * (along * along + (fixed - across) * (fixed - across) - radius * radius);
    if (disc < 0.0)
        return 0;
    const double roots[2] = {(2.0 * along + std::sqrt(disc)) / 2.0, (2.0 * along - std::sqrt(disc)) / 2.0};
    int chosen = -1;
    double chosenAngle = 0.0;
    for (int i = 0; i < 2; ++i) {
        const double u = roots[i];
        if (!(lo - kTol < u && u < hi + kTol))
            continue;
        const AcGeVector3d radial = vertical ? AcGeVector3d(fixed - center.x, u - center.y, -center.z)
                                             : AcGeVector3d(u - center.x, fixed - center.y, -center.z);
        const double angle = angleOf(radial);
        if (!isOnArc(angle, startAngle, endAngle))
            continue;
        if (chosen < 0 || angle <= chosenAngle) {
            chosen = i;
            chosenAngle = angle;
        }
    }
    if (chosen < 0)
        return 0;
    return vertical ? place(fixed, roots[chosen], at) : place(roots[chosen], fixed, at);
}
