#pragma once

#include "arx/ge/AcGeCurve3d.h"

// A straight curve in space: the points p + t * v, unbounded or bounded by
// the subclass. The parameter t counts in lengths of v.
class AcGeLinearEnt3d : public AcGeCurve3d {
public:
    bool isKindOf(AcGe::EntityId id) const override;
    AcGeLinearEnt3d* copy() const override = 0;

    // The single crossing point; parallel (also overlapping) and skew
    // entities have none.
    bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d pointOnLine() const { return m_point; }
    // The unit direction.
    AcGeVector3d direction() const { return m_vector.normal(); }

    double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint3d evalPoint(double param) const override { return m_point + m_vector * param; }
    AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint3d& point) const override;
    bool hasEndPoint(AcGePoint3d& point) const override;

protected:
    AcGeLinearEnt3d() = default;
    AcGeLinearEnt3d(const AcGePoint3d& point, const AcGeVector3d& vector) : m_point(point), m_vector(vector) {}

    // The parameter interval of the entity.
    virtual double lowerParam() const;
    virtual double upperParam() const;

    AcGePoint3d m_point;
    AcGeVector3d m_vector{1.0, 0.0, 0.0};
};
