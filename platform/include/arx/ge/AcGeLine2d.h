#pragma once

#include "arx/ge/AcGeLinearEnt2d.h"

// An unbounded line in the plane; by default the x axis.
class AcGeLine2d : public AcGeLinearEnt2d {
public:
    AcGeLine2d() = default;
    AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector) : AcGeLinearEnt2d(point, vector) {}
    AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}

    AcGe::EntityId type() const override { return AcGe::kLine2d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLine2d || AcGeLinearEnt2d::isKindOf(id); }
    AcGeLine2d* copy() const override { return new AcGeLine2d(*this); }

    AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& vector);
    AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }
};
