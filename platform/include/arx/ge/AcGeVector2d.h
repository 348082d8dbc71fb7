#pragma once

#include "arx/ge/AcGeContext.h"

class AcGeVector2d {
public:
    AcGeVector2d() = default;
    AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    double length() const;
    // The angle from the x axis in [0, 2pi).
    double angle() const;
    double angleTo(const AcGeVector2d& v) const;
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // The vector turned a quarter turn counter-clockwise.
    AcGeVector2d perpVector() const { return {-y, x}; }
    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& negate();

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }

    double x = 0.0;
    double y = 0.0;
};
