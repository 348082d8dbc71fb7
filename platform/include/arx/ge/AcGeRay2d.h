#pragma once

#include "arx/ge/AcGeLinearEnt2d.h"

// A half line in the plane from its point along its vector.
class AcGeRay2d : public AcGeLinearEnt2d {
public:
    AcGeRay2d() = default;
    AcGeRay2d(const AcGePoint2d& point, const AcGeVector2d& vector) : AcGeLinearEnt2d(point, vector) {}
    // From p1 through p2.
    AcGeRay2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}

    AcGe::EntityId type() const override { return AcGe::kRay2d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kRay2d || AcGeLinearEnt2d::isKindOf(id); }
    AcGeRay2d* copy() const override { return new AcGeRay2d(*this); }

    AcGeRay2d& set(const AcGePoint2d& point, const AcGeVector2d& vector);
    AcGeRay2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }

protected:
    double lowerParam() const override { return 0.0; }
};
