#include "arx/ge/AcGeVector2d.h"

#include "arx/ge/AcGe.h"

#include <cmath>

const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

double AcGeVector2d::length() const { return std::hypot(x, y); }

double AcGeVector2d::angle() const
{
    const double a = std::atan2(y, x);
    return a < 0.0 ? a + 2.0 * kPi : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const
{
    return std::fabs(std::atan2(x * v.y - y * v.x, dotProduct(v)));
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol)
{
    const double len = length();
    if (len > tol.equalVector()) {
        x /= len;
        y /= len;
    }
    return *this;
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const
{
    AcGeVector2d v(*this);
    return v.normalize(tol);
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const
{
    return (*this - v).length() <= tol.equalVector();
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    *this = AcGeVector2d(c * x - s * y, s * x + c * y);
    return *this;
}

AcGeVector2d& AcGeVector2d::negate()
{
    x = -x;
    y = -y;
    return *this;
}
