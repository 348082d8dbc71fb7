#include "vemo/QvFunGeo.h"

#include <cmath>

namespace QvFun::geo {

int GetArcCent(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& centre, AcGePoint3d& point)
{
    constexpr double kTwoPi = 6.283185307179586;
    const double radius = std::hypot(first.x - centre.x, first.y - centre.y);
    const double start = std::atan2(first.y - centre.y, first.x - centre.x);
    double sweep = std::atan2(second.y - centre.y, second.x - centre.x) - start;
    while (sweep <= 0.0)
        sweep += kTwoPi;
    while (sweep > kTwoPi)
        sweep -= kTwoPi;
    const double middle = start + sweep / 2.0;
    point = AcGePoint3d(centre.x + radius * std::cos(middle), centre.y + radius * std::sin(middle), first.z);
    return 1;
}

} // namespace QvFun::geo
