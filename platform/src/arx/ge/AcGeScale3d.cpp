#include "arx/ge/AcGeScale3d.h"

#include <cmath>

const AcGeScale3d AcGeScale3d::kIdentity;

bool AcGeScale3d::isEqualTo(const AcGeScale3d& other, double tol) const
{
    return std::fabs(sx - other.sx) <= tol && std::fabs(sy - other.sy) <= tol && std::fabs(sz - other.sz) <= tol;
}
