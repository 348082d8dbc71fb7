#pragma once

#include "arx/ge/AcGeLinearEnt3d.h"

// An unbounded line in space; by default the x axis.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
    AcGeLine3d() = default;
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector) : AcGeLinearEnt3d(point, vector) {}
    AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}

    AcGe::EntityId type() const override { return AcGe::kLine3d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLine3d || AcGeLinearEnt3d::isKindOf(id); }
    AcGeLine3d* copy() const override { return new AcGeLine3d(*this); }

    AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vector);
    AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }
};
