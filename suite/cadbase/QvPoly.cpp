#include "cadbase/QvPoly.h"

#include "arx/db/AcDbPolyline.h"

namespace QvPoly {

int GetFarPoint(const AcDbPolyline& outline, const AcGeVector2d& direction, AcGePoint3d& point)
{
    const unsigned int n = outline.numVerts();
    if (n == 0)
        return 0;
    double best = 0.0;
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint2d p;
        outline.getPointAt(i, p);
        const double reach = p.x * direction.x + p.y * direction.y;
        if (i == 0 || reach > best) {
            best = reach;
            point = AcGePoint3d(p.x, p.y, 0.0);
        }
    }
    return 1;
}

int GetPlPtAndBugle(const AcDbPolyline* outline, AcGePoint3dArray& points, AcGeDoubleArray& bulges)
{
    if (outline == nullptr)
        return 0;
    for (unsigned int i = 0; i < outline->numVerts(); ++i) {
        AcGePoint3d p;
        double bulge = 0.0;
        outline->getPointAt(i, p);
        outline->getBulgeAt(i, bulge);
        points.append(p);
        bulges.append(bulge);
    }
    return static_cast<int>(outline->numVerts());
}

} // namespace QvPoly
