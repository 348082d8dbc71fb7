#pragma once

#include "arx/ge/AcGeLinearEnt3d.h"

// A line segment in space; parameter 0 at its start, 1 at its end.
class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start) {}
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& vector) : AcGeLinearEnt3d(start, vector) {}

    AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLineSeg3d || AcGeLinearEnt3d::isKindOf(id); }
    AcGeLineSeg3d* copy() const override { return new AcGeLineSeg3d(*this); }

    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
    AcGePoint3d startPoint() const { return m_point; }
    AcGePoint3d endPoint() const { return m_point + m_vector; }
    AcGePoint3d midPoint() const { return m_point + m_vector * 0.5; }
    double length() const { return m_vector.length(); }

protected:
    double lowerParam() const override { return 0.0; }
    double upperParam() const override { return 1.0; }
};
