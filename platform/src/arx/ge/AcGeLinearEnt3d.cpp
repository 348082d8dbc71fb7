#include "arx/ge/AcGeLinearEnt3d.h"

#include "arx/ge/AcGeLinearMath.h"

#include <cmath>

bool AcGeLinearEnt3d::isKindOf(AcGe::EntityId id) const
{
    return id == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(id);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const
{
    // Skew lines fail the test that the crossing lies on both.
    return AcGeLinearMath::crossingOf(*this, line, point, tol, [&] {
        const AcGeVector3d d1 = direction();
        const AcGeVector3d d2 = line.direction();
        const AcGeVector3d n = d1.crossProduct(d2);
        const double t = (line.m_point - m_point).crossProduct(d2).dotProduct(n) / n.lengthSqrd();
        return m_point + d1 * t;
    });
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const
{
    return direction().crossProduct(line.direction()).length() <= tol.equalVector();
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& point, const AcGeTol&) const
{
    return AcGeLinearMath::closestParam(m_point, m_vector, -AcGeLinearMath::kUnbounded, AcGeLinearMath::kUnbounded,
                                        point);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& point, const AcGeTol&) const
{
    return evalPoint(AcGeLinearMath::closestParam(m_point, m_vector, lowerParam(), upperParam(), point));
}

bool AcGeLinearEnt3d::hasStartPoint(AcGePoint3d& point) const
{
    return AcGeLinearMath::pointAtBound(*this, lowerParam(), point);
}

bool AcGeLinearEnt3d::hasEndPoint(AcGePoint3d& point) const
{
    return AcGeLinearMath::pointAtBound(*this, upperParam(), point);
}

double AcGeLinearEnt3d::lowerParam() const { return -AcGeLinearMath::kUnbounded; }
double AcGeLinearEnt3d::upperParam() const { return AcGeLinearMath::kUnbounded; }
