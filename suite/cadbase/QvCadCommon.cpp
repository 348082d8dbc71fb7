#include "cadbase/QvCadCommon.h"

namespace qvcommon {

void Change2DptsTo3D(const AcGePoint2dArray& points, AcGePoint3dArray& out)
{
    for (const AcGePoint2d& p : points)
        out.append(AcGePoint3d(p.x, p.y, 0.0));
}

} // namespace qvcommon
