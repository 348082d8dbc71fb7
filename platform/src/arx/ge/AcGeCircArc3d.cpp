#include "arx/ge/AcGeCircArc3d.h"

#include "arx/ge/AcGeCircleMath.h"
#include "arx/ge/AcGeLinearEnt3d.h"

#include <algorithm>
#include <cmath>

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
{
    set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle)
{
    set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end)
{
    set(start, point, end);
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const
{
    AcGePoint3d points[2];
    const int found = lineCandidates(line.pointOnLine(), line.direction(), points, tol);
    count = AcGeCircleMath::keepOnBoth(*this, line, found, points, tol);
    p1 = points[0];
    p2 = points[1];
    return count > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const
{
    AcGePoint3d points[2];
    const int found = arcCandidates(arc, points, tol);
    count = AcGeCircleMath::keepOnBoth(*this, arc, found, points, tol);
    p1 = points[0];
    p2 = points[1];
    return count > 0;
}

AcGeCircArc3d& AcGeCircArc3d::setCenter(const AcGePoint3d& center)
{
    m_center = center;
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double radius)
{
    m_radius = radius;
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle)
{
    m_startAng = startAngle;
    m_endAng = AcGeCircleMath::normalizedEnd(startAngle, endAngle);
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec)
{
    m_normal = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    const AcGeVector3d inPlane = refVec - m_normal * refVec.dotProduct(m_normal);
    m_refVec = inPlane.isZeroLength() ? m_normal.perpVector() : inPlane.normal();
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
{
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal;
    return set(center, n, n.perpVector(), radius, 0.0, 2.0 * kPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle)
{
    m_center = center;
    m_radius = radius;
    setAxes(normal, refVec);
    return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end)
{
    const AcGeVector3d ab = point - start;
    const AcGeVector3d ac = end - start;
    const AcGeVector3d n = ab.crossProduct(ac);
    if (n.isZeroLength())
        return set(start, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0.0, 0.0, 0.0);
    const AcGeVector3d toCenter =
        (n.crossProduct(ab) * ac.lengthSqrd() + ac.crossProduct(n) * ab.lengthSqrd()) / (2.0 * n.lengthSqrd());
    const AcGePoint3d center = start + toCenter;
    set(center, n, -toCenter, toCenter.length(), 0.0, 0.0);
    return setAngles(0.0, angleOf(end));
}

void AcGeCircArc3d::getBounds(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    lower = upper = startPoint();
    const auto include = [&](const AcGePoint3d& p) {
        for (int k = 0; k < 3; ++k) {
            lower[k] = std::min(lower[k], p[k]);
            upper[k] = std::max(upper[k], p[k]);
        }
    };
    include(endPoint());
    // Each coordinate peaks where the arc runs across its axis.
    const AcGeVector3d v = m_normal.crossProduct(m_refVec);
    for (int k = 0; k < 3; ++k) {
        if (m_refVec[k] == 0.0 && v[k] == 0.0)
            continue;
        const double peak = std::atan2(v[k], m_refVec[k]);
        for (double angle : {peak, peak + kPi})
            if (isWithinAngles(angle, AcGeContext::gTol))
                include(evalPoint(angle));
    }
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& point, const AcGeTol& tol) const
{
    return AcGeCircleMath::angleFrom(angleOf(point), m_startAng, AcGeCircleMath::angleTol(m_radius, tol));
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const
{
    const AcGeVector3d v = m_normal.crossProduct(m_refVec);
    return m_center + m_refVec * (m_radius * std::cos(param)) + v * (m_radius * std::sin(param));
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const
{
    const AcGePoint3d inPlane = projected(point);
    if (inPlane.isEqualTo(m_center, tol))
        return startPoint();
    if (isWithinAngles(angleOf(point), tol)) {
        const AcGeVector3d w = inPlane - m_center;
        return m_center + w * (m_radius / w.length());
    }
    const AcGePoint3d start = startPoint();
    const AcGePoint3d end = endPoint();
    return point.distanceTo(start) <= point.distanceTo(end) ? start : end;
}

bool AcGeCircArc3d::hasStartPoint(AcGePoint3d& point) const
{
    point = startPoint();
    return m_endAng - m_startAng < 2.0 * kPi;
}

bool AcGeCircArc3d::hasEndPoint(AcGePoint3d& point) const
{
    point = endPoint();
    return m_endAng - m_startAng < 2.0 * kPi;
}

double AcGeCircArc3d::angleOf(const AcGePoint3d& point) const
{
    const AcGeVector3d w = point - m_center;
    return std::atan2(w.dotProduct(m_normal.crossProduct(m_refVec)), w.dotProduct(m_refVec));
}

bool AcGeCircArc3d::isWithinAngles(double angle, const AcGeTol& tol) const
{
    const double angTol = AcGeCircleMath::angleTol(m_radius, tol);
    return AcGeCircleMath::angleFrom(angle, m_startAng, angTol) <= m_endAng + angTol;
}

AcGePoint3d AcGeCircArc3d::projected(const AcGePoint3d& point) const
{
    return point - m_normal * (point - m_center).dotProduct(m_normal);
}

// Points of the full circle on the unbounded line through origin along d.
int AcGeCircArc3d::lineCandidates(const AcGePoint3d& origin, const AcGeVector3d& d, AcGePoint3d points[2],
                                  const AcGeTol& tol) const
{
    if (d.isZeroLength(tol)) {
        points[0] = origin;
        return 1;
    }
    const double along = d.dotProduct(m_normal);
    const double height = (origin - m_center).dotProduct(m_normal);
    if (std::fabs(along) <= tol.equalVector()) {
        if (std::fabs(height) > tol.equalPoint())
            return 0;
        double t[2];
        const int found = AcGeCircleMath::lineParams(origin, d, m_center, m_radius, tol.equalPoint(), t);
        for (int i = 0; i < found; ++i)
            points[i] = origin + d * t[i];
        return found;
    }
    points[0] = origin - d * (height / along);
    return std::fabs(points[0].distanceTo(m_center) - m_radius) <= tol.equalPoint() ? 1 : 0;
}

// Points of this full circle that lie on the other arc's circle or plane.
int AcGeCircArc3d::arcCandidates(const AcGeCircArc3d& arc, AcGePoint3d points[2], const AcGeTol& tol) const
{
    const AcGeVector3d cut = m_normal.crossProduct(arc.m_normal);
    if (cut.length() > tol.equalVector()) {
        // The planes meet in a line through the point a n1 + b n2.
        const double k = m_normal.dotProduct(arc.m_normal);
        const double d1 = m_normal.dotProduct(m_center.asVector());
        const double d2 = arc.m_normal.dotProduct(arc.m_center.asVector());
        const double a = (d1 - k * d2) / (1.0 - k * k);
        const double b = (d2 - k * d1) / (1.0 - k * k);
        const AcGePoint3d onBoth = AcGePoint3d::kOrigin + m_normal * a + arc.m_normal * b;
        return lineCandidates(onBoth, cut.normal(), points, tol);
    }
    if (std::fabs((arc.m_center - m_center).dotProduct(m_normal)) > tol.equalPoint())
        return 0;
    const AcGeVector3d between = arc.m_center - m_center;
    const double dist = between.length();
    double a = 0.0;
    double h = 0.0;
    const int found = AcGeCircleMath::circleParams(dist, m_radius, arc.m_radius, tol.equalPoint(), a, h);
    if (found > 0) {
        const AcGeVector3d e = between / dist;
        const AcGeVector3d across = m_normal.crossProduct(e);
        points[0] = m_center + e * a - across * h;
        points[1] = m_center + e * a + across * h;
    }
    return found;
}
