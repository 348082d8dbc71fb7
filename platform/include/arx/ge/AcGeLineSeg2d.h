#pragma once

#include "arx/ge/AcGeLinearEnt2d.h"

// A line segment in the plane; parameter 0 at its start, 1 at its end.
class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start) {}
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& vector) : AcGeLinearEnt2d(start, vector) {}

    AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLineSeg2d || AcGeLinearEnt2d::isKindOf(id); }
    AcGeLineSeg2d* copy() const override { return new AcGeLineSeg2d(*this); }

    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);
    AcGePoint2d startPoint() const { return m_point; }
    AcGePoint2d endPoint() const { return m_point + m_vector; }
    AcGePoint2d midPoint() const { return m_point + m_vector * 0.5; }
    double length() const { return m_vector.length(); }

protected:
    double lowerParam() const override { return 0.0; }
    double upperParam() const override { return 1.0; }
};
