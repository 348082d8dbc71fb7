#include "arx/ge/AcGeVector3d.h"

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"

#include <cmath>

const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

AcGeVector3d& AcGeVector3d::set(double xx, double yy, double zz)
{
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    const AcGeVector3d a = normal(tol);
    const AcGeVector3d b = v.normal(tol);
    if (a.isZeroLength(tol) || b.isZeroLength(tol))
        return false;
    return a.crossProduct(b).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    const AcGeVector3d a = normal(tol);
    const AcGeVector3d b = v.normal(tol);
    if (a.isZeroLength(tol) || b.isZeroLength(tol))
        return false;
    return std::fabs(a.dotProduct(b)) <= tol.equalVector();
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol)
{
    const double len = length();
    if (len > tol.equalVector())
        *this /= len;
    return *this;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const
{
    AcGeVector3d v(*this);
    return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::negate()
{
    x = -x;
    y = -y;
    z = -z;
    return *this;
}

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const
{
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const
{
    const double cross = crossProduct(v).length();
    return std::atan2(cross, dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const
{
    const double angle = angleTo(v);
    if (crossProduct(v).dotProduct(reference) < 0.0)
        return angle == 0.0 ? 0.0 : 2.0 * kPi - angle;
    return angle;
}

AcGeVector3d AcGeVector3d::perpVector() const
{
    const AcGeVector3d n = normal();
    const double limit = 1.0 / 64.0;
    const AcGeVector3d& world = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? kYAxis : kZAxis;
    return world.crossProduct(n).normalize();
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis)
{
    return transformBy(AcGeMatrix3d::rotation(angle, axis));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m)
{
    *this = m * *this;
    return *this;
}

AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
AcGeVector3d& AcGeVector3d::operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
AcGeVector3d& AcGeVector3d::operator*=(double s) { return set(x * s, y * s, z * s); }
AcGeVector3d& AcGeVector3d::operator/=(double s) { return set(x / s, y / s, z / s); }

AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }

AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v)
{
    const auto& e = m.entry;
    return {e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
            e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z};
}
