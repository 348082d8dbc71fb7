#pragma once

#include "arx/ge/AcGeLinearEnt3d.h"

// A half line in space from its point along its vector.
class AcGeRay3d : public AcGeLinearEnt3d {
public:
    AcGeRay3d() = default;
    AcGeRay3d(const AcGePoint3d& point, const AcGeVector3d& vector) : AcGeLinearEnt3d(point, vector) {}
    // From p1 through p2.
    AcGeRay3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}

    AcGe::EntityId type() const override { return AcGe::kRay3d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kRay3d || AcGeLinearEnt3d::isKindOf(id); }
    AcGeRay3d* copy() const override { return new AcGeRay3d(*this); }

    AcGeRay3d& set(const AcGePoint3d& point, const AcGeVector3d& vector);
    AcGeRay3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }

protected:
    double lowerParam() const override { return 0.0; }
};
