#include "arx/ge/AcGeCircArc2d.h"

#include "arx/ge/AcGeCircleMath.h"
#include "arx/ge/AcGeLinearEnt2d.h"

#include <cmath>

namespace {

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

} // namespace

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) { set(center, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                             const AcGeVector2d& refVec, bool isClockWise)
{
    set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& point, const AcGePoint2d& end)
{
    set(start, point, end);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, bool bulgeFlag)
{
    const AcGeVector2d chord = end - start;
    const double length = chord.length();
    const double b = bulgeFlag || length == 0.0 ? bulge : 2.0 * bulge / length;
    if (length == 0.0 || b == 0.0 || !std::isfinite(b)) {
        set(start, 0.0, 0.0, 0.0);
        return;
    }
    const double height = std::fabs(b) * length / 2.0;
    const double radius = (length * length / 4.0 + height * height) / (2.0 * height);
    const AcGeVector2d left = chord.perpVector() * (1.0 / length);
    const double side = b > 0.0 ? 1.0 : -1.0;
    m_center = start + chord * 0.5 + left * (side * (radius - height));
    m_radius = radius;
    m_clockWise = b < 0.0;
    m_startAng = angleOf(start);
    m_endAng = AcGeCircleMath::normalizedEnd(m_startAng, angleOf(end));
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const
{
    AcGePoint2d points[2];
    const AcGePoint2d origin = line.pointOnLine();
    const AcGeVector2d d = line.direction();
    double t[2];
    const int found =
        d.isZeroLength(tol) ? 1 : AcGeCircleMath::lineParams(origin, d, m_center, m_radius, tol.equalPoint(), t);
    for (int i = 0; i < found; ++i)
        points[i] = d.isZeroLength(tol) ? origin : origin + d * t[i];
    count = AcGeCircleMath::keepOnBoth(*this, line, found, points, tol);
    p1 = points[0];
    p2 = points[1];
    return count > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const
{
    const AcGeVector2d between = arc.m_center - m_center;
    const double dist = between.length();
    double a = 0.0;
    double h = 0.0;
    const int found = AcGeCircleMath::circleParams(dist, m_radius, arc.m_radius, tol.equalPoint(), a, h);
    AcGePoint2d points[2];
    if (found > 0) {
        const AcGeVector2d e = between * (1.0 / dist);
        points[0] = m_center + e * a - e.perpVector() * h;
        points[1] = m_center + e * a + e.perpVector() * h;
    }
    count = AcGeCircleMath::keepOnBoth(*this, arc, found, points, tol);
    p1 = points[0];
    p2 = points[1];
    return count > 0;
}

bool AcGeCircArc2d::isInside(const AcGePoint2d& point, const AcGeTol& tol) const
{
    return point.distanceTo(m_center) <= m_radius + tol.equalPoint();
}

AcGeCircArc2d& AcGeCircArc2d::setCenter(const AcGePoint2d& center)
{
    m_center = center;
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRadius(double radius)
{
    m_radius = radius;
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAngle, double endAngle)
{
    m_startAng = startAngle;
    m_endAng = AcGeCircleMath::normalizedEnd(startAngle, endAngle);
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& refVec)
{
    m_refVec = refVec.isZeroLength() ? AcGeVector2d::kXAxis : refVec.normal();
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius)
{
    return set(center, radius, 0.0, 2.0 * kPi);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise)
{
    m_center = center;
    m_radius = radius;
    m_clockWise = isClockWise;
    setRefVec(refVec);
    return setAngles(startAngle, endAngle);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& point, const AcGePoint2d& end)
{
    const AcGeVector2d b = point - start;
    const AcGeVector2d c = end - start;
    const double d = 2.0 * cross(b, c);
    if (d == 0.0)
        return set(start, 0.0, 0.0, 0.0);
    const double bb = b.dotProduct(b);
    const double cc = c.dotProduct(c);
    m_center = start + AcGeVector2d((c.y * bb - b.y * cc) / d, (b.x * cc - c.x * bb) / d);
    m_radius = start.distanceTo(m_center);
    m_refVec = AcGeVector2d::kXAxis;
    m_clockWise = d < 0.0;
    m_startAng = angleOf(start);
    m_endAng = AcGeCircleMath::normalizedEnd(m_startAng, angleOf(end));
    return *this;
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const
{
    return AcGeCircleMath::angleFrom(angleOf(point), m_startAng, AcGeCircleMath::angleTol(m_radius, tol));
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const
{
    const AcGeVector2d v = m_clockWise ? -m_refVec.perpVector() : m_refVec.perpVector();
    return m_center + m_refVec * (m_radius * std::cos(param)) + v * (m_radius * std::sin(param));
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const
{
    if (point.isEqualTo(m_center, tol))
        return startPoint();
    if (isWithinAngles(angleOf(point), tol)) {
        const AcGeVector2d w = point - m_center;
        return m_center + w * (m_radius / w.length());
    }
    const AcGePoint2d start = startPoint();
    const AcGePoint2d end = endPoint();
    return point.distanceTo(start) <= point.distanceTo(end) ? start : end;
}

bool AcGeCircArc2d::hasStartPoint(AcGePoint2d& point) const
{
    point = startPoint();
    return !isClosed();
}

bool AcGeCircArc2d::hasEndPoint(AcGePoint2d& point) const
{
    point = endPoint();
    return !isClosed();
}

double AcGeCircArc2d::angleOf(const AcGePoint2d& point) const
{
    const AcGeVector2d w = point - m_center;
    const double side = cross(m_refVec, w);
    return std::atan2(m_clockWise ? -side : side, m_refVec.dotProduct(w));
}

bool AcGeCircArc2d::isWithinAngles(double angle, const AcGeTol& tol) const
{
    const double angTol = AcGeCircleMath::angleTol(m_radius, tol);
    return AcGeCircleMath::angleFrom(angle, m_startAng, angTol) <= m_endAng + angTol;
}

bool AcGeCircArc2d::isClosed() const { return m_endAng - m_startAng >= 2.0 * kPi; }
