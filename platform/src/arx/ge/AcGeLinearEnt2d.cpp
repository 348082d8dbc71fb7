#include "arx/ge/AcGeLinearEnt2d.h"

#include "arx/ge/AcGeLinearMath.h"

#include <cmath>

namespace {

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

} // namespace

bool AcGeLinearEnt2d::isKindOf(AcGe::EntityId id) const
{
    return id == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(id);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& point, const AcGeTol& tol) const
{
    return AcGeLinearMath::crossingOf(*this, line, point, tol, [&] {
        const AcGeVector2d d1 = direction();
        const AcGeVector2d d2 = line.direction();
        return m_point + d1 * (cross(line.m_point - m_point, d2) / cross(d1, d2));
    });
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const
{
    return std::fabs(cross(direction(), line.direction())) <= tol.equalVector();
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& point, const AcGeTol&) const
{
    return AcGeLinearMath::closestParam(m_point, m_vector, -AcGeLinearMath::kUnbounded, AcGeLinearMath::kUnbounded,
                                        point);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& point, const AcGeTol&) const
{
    return evalPoint(AcGeLinearMath::closestParam(m_point, m_vector, lowerParam(), upperParam(), point));
}

bool AcGeLinearEnt2d::hasStartPoint(AcGePoint2d& point) const
{
    return AcGeLinearMath::pointAtBound(*this, lowerParam(), point);
}

bool AcGeLinearEnt2d::hasEndPoint(AcGePoint2d& point) const
{
    return AcGeLinearMath::pointAtBound(*this, upperParam(), point);
}

double AcGeLinearEnt2d::lowerParam() const { return -AcGeLinearMath::kUnbounded; }
double AcGeLinearEnt2d::upperParam() const { return AcGeLinearMath::kUnbounded; }
