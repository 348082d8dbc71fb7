#include "arx/ed/SelectionRegion.h"

#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbPolyline.h"

#include <algorithm>

namespace {

void fillClosed(AcDbPolyline& pline, const AcGePoint3dArray& points)
{
    for (int i = 0; i < points.length(); ++i)
        pline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y));
    pline.setClosed(true);
}

// Even-odd rule in the plane.
bool pointInPolygon(const AcGePoint3d& p, const AcGePoint3dArray& polygon)
{
    bool inside = false;
    for (int i = 0, j = polygon.length() - 1; i < polygon.length(); j = i++) {
        const AcGePoint3d& a = polygon[i];
        const AcGePoint3d& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool extentsOf(const AcDbEntity* entity, AcGePoint3d& low, AcGePoint3d& high)
{
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) != Acad::eOk || extents.isEmpty())
        return false;
    low = extents.minPoint();
    high = extents.maxPoint();
    return true;
}

} // namespace

namespace SelectionRegion {

AcGePoint3dArray Box(const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    const double x0 = std::min(corner1.x, corner2.x), x1 = std::max(corner1.x, corner2.x);
    const double y0 = std::min(corner1.y, corner2.y), y1 = std::max(corner1.y, corner2.y);
    AcGePoint3dArray box;
    box.append(AcGePoint3d(x0, y0, 0.0));
    box.append(AcGePoint3d(x1, y0, 0.0));
    box.append(AcGePoint3d(x1, y1, 0.0));
    box.append(AcGePoint3d(x0, y1, 0.0));
    return box;
}

bool Inside(const AcDbEntity* entity, const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    AcGePoint3d low, high;
    if (!extentsOf(entity, low, high))
        return false;
    return low.x >= std::min(corner1.x, corner2.x) && high.x <= std::max(corner1.x, corner2.x) &&
           low.y >= std::min(corner1.y, corner2.y) && high.y <= std::max(corner1.y, corner2.y);
}

bool Crossing(const AcDbEntity* entity, const AcGePoint3dArray& polygon)
{
    if (polygon.length() < 3)
        return false;
    AcDbPolyline border;
    fillClosed(border, polygon);
    AcGePoint3d probe;
    if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
        AcGePoint3dArray crossings;
        entity->intersectWith(&border, AcDb::kOnBothOperands, crossings);
        if (!crossings.isEmpty())
            return true;
        if (curve->getStartPoint(probe) != Acad::eOk)
            return false;
        return pointInPolygon(probe, polygon); // wholly inside or wholly outside
    }
    // Anything else by its extents: a box that meets the region.
    AcGePoint3d low, high;
    if (!extentsOf(entity, low, high))
        return false;
    const AcGePoint3dArray box = Box(low, high);
    AcGePoint3dArray crossings;
    AcDbPolyline outline;
    fillClosed(outline, box);
    outline.intersectWith(&border, AcDb::kOnBothOperands, crossings);
    return !crossings.isEmpty() || pointInPolygon(box[0], polygon) || pointInPolygon(polygon[0], box);
}

} // namespace SelectionRegion
