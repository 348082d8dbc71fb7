#include "kernel/GjOp.h"

#include "kernel/WQPubFun.h"

#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"

namespace {

void AddVertex(AcDbPolyline& outline, const AcGePoint3d& p, double bulge = 0.0)
{
    outline.addVertexAt(outline.numVerts(), AcGePoint2d(p.x, p.y), bulge);
}

int BandOf(const AcDbLine& line, AcDbPolyline& outline)
{
    const AcGePoint3d s = line.startPoint();
    const AcGePoint3d e = line.endPoint();
    const AcGeVector3d along = e - s;
    if (along.isZeroLength())
        return 0;
    const AcGeVector3d side = AcGeVector3d(-along.y, along.x, 0.0).normal() * (CGjOp::kLineComponentWidth / 2.0);
    AddVertex(outline, s + side);
    AddVertex(outline, e + side);
    AddVertex(outline, e - side);
    AddVertex(outline, s - side);
    outline.setClosed(true);
    return 1;
}

int SquareOf(const AcDbCircle& circle, AcDbPolyline& outline)
{
    const AcGePoint3d c = circle.center();
    const double r = circle.radius();
    AddVertex(outline, AcGePoint3d(c.x - r, c.y - r, 0));
    AddVertex(outline, AcGePoint3d(c.x + r, c.y - r, 0));
    AddVertex(outline, AcGePoint3d(c.x + r, c.y + r, 0));
    AddVertex(outline, AcGePoint3d(c.x - r, c.y + r, 0));
    outline.setClosed(true);
    return 1;
}

int CopyOf(const AcDbPolyline& source, AcDbPolyline& outline)
{
    for (unsigned int i = 0; i < source.numVerts(); ++i) {
        AcGePoint3d p;
        double bulge = 0.0;
        source.getPointAt(i, p);
        source.getBulgeAt(i, bulge);
        AddVertex(outline, p, bulge);
    }
    outline.setClosed(true);
    return 1;
}

} // namespace

int CGjOp::IsOwnerOf(AcDbObjectId id) const
{
    int comId = -1;
    return WQPubFun::GetComIdFromObjId(id, comId);
}

int CGjOp::GetBoundary(AcDbObjectId id, AcDbPolyline& outline) const
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    int done = 0;
    if (const auto* line = AcDbLine::cast(entity))
        done = BandOf(*line, outline);
    else if (const auto* circle = AcDbCircle::cast(entity))
        done = SquareOf(*circle, outline);
    else if (const auto* polyline = AcDbPolyline::cast(entity))
        done = CopyOf(*polyline, outline);
    entity->close();
    return done;
}
