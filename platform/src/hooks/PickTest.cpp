#include "hooks/PickTest.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbExtents.h"
#include "arx/doc/AcApDocManager.h"

#include <vector>

namespace {

double& aperture()
{
    static double value = PickTest::kDefaultAperture;
    return value;
}

bool hits(const AcDbEntity* entity, const AcGePoint3d& point)
{
    if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
        AcGePoint3d nearest;
        if (curve->getClosestPointTo(point, nearest) == Acad::eOk)
            return nearest.distanceTo(point) <= aperture();
    }
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) != Acad::eOk || extents.isEmpty())
        return false;
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    const double a = aperture();
    return point.x >= low.x - a && point.x <= high.x + a && point.y >= low.y - a && point.y <= high.y + a;
}

std::vector<AcDbObjectId> modelSpace(AcDbDatabase* db)
{
    AcDbBlockTableRecord* space = nullptr;
    if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return {};
    std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    return ids;
}

} // namespace

AcDbObjectId PickTest::EntityAt(const AcGePoint3d& point)
{
    AcApDocument* doc = curDoc();
    const std::vector<AcDbObjectId> ids = modelSpace(doc != nullptr ? doc->database() : nullptr);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, *it, AcDb::kForRead) != Acad::eOk)
            continue;
        const bool hit = hits(entity, point);
        entity->close();
        if (hit)
            return *it;
    }
    return AcDbObjectId();
}

double PickTest::Aperture() { return aperture(); }

void PickTest::SetAperture(double drawingUnits) { aperture() = drawingUnits; }
