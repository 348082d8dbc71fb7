#pragma once
// Shared solutions for the circle intersections of the 2d and 3d arcs.
// The inputs are planar: a line lying in the circle's plane, two circles
// in one plane.

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeTol.h"

#include <cmath>

namespace AcGeCircleMath {

// Parameters t of the points p + t * d (d a unit vector) where the line
// crosses the circle, ascending: 0, 1 (touching) or 2 of them.
template <class Point, class Vector>
int lineParams(const Point& p, const Vector& d, const Point& c, double r, double tol, double t[2])
{
    const double foot = (c - p).dotProduct(d);
    const double h = (p + d * foot).distanceTo(c);
    if (h > r + tol)
        return 0;
    if (r - h <= tol) {
        t[0] = foot;
        return 1;
    }
    const double half = std::sqrt(r * r - h * h);
    t[0] = foot - half;
    t[1] = foot + half;
    return 2;
}

// Two circles with centres dist apart: the crossings lie at a along the
// line of centres and +-h across it. Answers their number (0, 1 or 2);
// concentric circles have none.
inline int circleParams(double dist, double r1, double r2, double tol, double& a, double& h)
{
    if (dist <= tol || dist > r1 + r2 + tol || dist < std::fabs(r1 - r2) - tol)
        return 0;
    a = (dist * dist + r1 * r1 - r2 * r2) / (2.0 * dist);
    const double h2 = r1 * r1 - a * a;
    h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    return h <= tol ? 1 : 2;
}

// The angle that a length of tol along a circle of the radius spans.
inline double angleTol(double radius, const AcGeTol& tol) { return radius > 0.0 ? tol.equalPoint() / radius : 0.0; }

// An angle taken into [start, start + 2pi); an angle just before start
// (within angTol) stays just before it.
inline double angleFrom(double angle, double start, double angTol)
{
    const double twoPi = 2.0 * kPi;
    double rel = std::fmod(angle - start, twoPi);
    if (rel < 0.0)
        rel += twoPi;
    if (twoPi - rel <= angTol)
        rel -= twoPi;
    return start + rel;
}

// Keeps the sweep of an arc within (0, 2pi]: an end below the start is
// taken a full turn on.
inline double normalizedEnd(double start, double end)
{
    const double twoPi = 2.0 * kPi;
    if (end - start > twoPi)
        return start + twoPi;
    if (end < start) {
        double rel = std::fmod(end - start, twoPi);
        if (rel < 0.0)
            rel += twoPi;
        end = start + rel;
    }
    return end;
}

// Keeps, in order, the candidate points that lie on both curves.
template <class CurveA, class CurveB, class Point>
int keepOnBoth(const CurveA& a, const CurveB& b, int count, Point points[2], const AcGeTol& tol)
{
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if (a.isOn(points[i], tol) && b.isOn(points[i], tol))
            points[kept++] = points[i];
    return kept;
}

} // namespace AcGeCircleMath
