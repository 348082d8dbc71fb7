#include "arx/ge/AcGePoint3d.h"

#include "arx/ge/AcGeMatrix3d.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d& AcGePoint3d::set(double xx, double yy, double zz)
{
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m)
{
    *this = m * *this;
    return *this;
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    return transformBy(AcGeMatrix3d::rotation(angle, axis, center));
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& center)
{
    return transformBy(AcGeMatrix3d::scaling(factor, center));
}

AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p)
{
    const auto& e = m.entry;
    return {e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
            e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
            e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]};
}
