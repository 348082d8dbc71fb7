#pragma once

#include "arx/ge/AcGeCurve2d.h"

// A straight curve in the plane: the points p + t * v, unbounded or bounded
// by the subclass. The parameter t counts in lengths of v.
class AcGeLinearEnt2d : public AcGeCurve2d {
public:
    bool isKindOf(AcGe::EntityId id) const override;
    AcGeLinearEnt2d* copy() const override = 0;

    // The single crossing point; parallel (also overlapping) entities have none.
    bool intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d pointOnLine() const { return m_point; }
    // The unit direction.
    AcGeVector2d direction() const { return m_vector.normal(); }

    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d evalPoint(double param) const override { return m_point + m_vector * param; }
    AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint2d& point) const override;
    bool hasEndPoint(AcGePoint2d& point) const override;

protected:
    AcGeLinearEnt2d() = default;
    AcGeLinearEnt2d(const AcGePoint2d& point, const AcGeVector2d& vector) : m_point(point), m_vector(vector) {}

    // The parameter interval of the entity.
    virtual double lowerParam() const;
    virtual double upperParam() const;

    AcGePoint2d m_point;
    AcGeVector2d m_vector{1.0, 0.0};
};
