#pragma once

#include "arx/ge/AcGeEntity3d.h"

// A parametric curve in space.
class AcGeCurve3d : public AcGeEntity3d {
public:
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCurve3d || AcGeEntity3d::isKindOf(id); }
    AcGeCurve3d* copy() const override = 0;

    // The parameter of a point on the curve.
    virtual double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const = 0;
    virtual AcGePoint3d evalPoint(double param) const = 0;
    virtual AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const = 0;
    // False for an unbounded end.
    virtual bool hasStartPoint(AcGePoint3d& point) const = 0;
    virtual bool hasEndPoint(AcGePoint3d& point) const = 0;

    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override
    {
        return distanceTo(point, tol) <= tol.equalPoint();
    }
    double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return closestPointTo(point, tol).distanceTo(point);
    }
};
