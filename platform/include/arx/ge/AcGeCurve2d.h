#pragma once

#include "arx/ge/AcGeEntity2d.h"

// A parametric curve in the plane.
class AcGeCurve2d : public AcGeEntity2d {
public:
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCurve2d || AcGeEntity2d::isKindOf(id); }
    AcGeCurve2d* copy() const override = 0;

    // The parameter of a point on the curve.
    virtual double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const = 0;
    virtual AcGePoint2d evalPoint(double param) const = 0;
    virtual AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const = 0;
    // False for an unbounded end.
    virtual bool hasStartPoint(AcGePoint2d& point) const = 0;
    virtual bool hasEndPoint(AcGePoint2d& point) const = 0;

    bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override
    {
        return distanceTo(point, tol) <= tol.equalPoint();
    }
    double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return closestPointTo(point, tol).distanceTo(point);
    }
};
