#include "arxbase/QvFunGeo.h"

#include "arx/ge/AcGe.h"

#include <cmath>

int QvFun::geo::GetArcCent(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& centre,
                           AcGePoint3d& point)
{
    const double radius = std::hypot(first.x - centre.x, first.y - centre.y);
    if (radius == 0.0)
        return 0;
    const double start = std::atan2(first.y - centre.y, first.x - centre.x);
    double sweep = std::atan2(second.y - centre.y, second.x - centre.x) - start;
    if (sweep <= 0.0)
        sweep += 2.0 * kPi; // the same point: the far side of the full circle
    const double middle = start + sweep / 2.0;
    point.set(centre.x + radius * std::cos(middle), centre.y + radius * std::sin(middle), first.z);
    return 1;
}
