#pragma once
// Parameter arithmetic shared by the 2d and 3d linear entities: a linear
// entity is p + t * v for t in [lower, upper].

#include "arx/ge/AcGeTol.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AcGeLinearMath {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// The parameter of the point of the entity nearest to q.
template <class Point, class Vector>
double closestParam(const Point& p, const Vector& v, double lower, double upper, const Point& q)
{
    const double vv = v.dotProduct(v);
    const double t = vv == 0.0 ? 0.0 : (q - p).dotProduct(v) / vv;
    return std::clamp(t, lower, upper);
}

// The point at a bound of the parameter; false for an unbounded end.
template <class Entity, class Point>
bool pointAtBound(const Entity& entity, double bound, Point& point)
{
    if (std::isinf(bound))
        return false;
    point = entity.evalPoint(bound);
    return true;
}

// The crossing of two linear entities: a degenerate one (a point) where it
// lies on the other, else the crossing of their lines (lineCrossing(), for
// entities that are not parallel) when it lies on both.
template <class Entity, class Point, class LineCrossing>
bool crossingOf(const Entity& a, const Entity& b, Point& point, const AcGeTol& tol, LineCrossing lineCrossing)
{
    Point candidate;
    if (a.direction().isZeroLength(tol))
        candidate = a.pointOnLine();
    else if (b.direction().isZeroLength(tol))
        candidate = b.pointOnLine();
    else if (a.isParallelTo(b, tol))
        return false;
    else
        candidate = lineCrossing();
    if (!a.isOn(candidate, tol) || !b.isOn(candidate, tol))
        return false;
    point = candidate;
    return true;
}

} // namespace AcGeLinearMath
