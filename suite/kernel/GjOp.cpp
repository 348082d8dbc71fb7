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

IMPLEMENT_DYNAMIC(CGjOp, CObject)

int CGjOp::ReservedSlot1(void*, void*) { return 0; }
int CGjOp::ReservedSlot2(void*, int) { return 0; }
int CGjOp::ReservedSlot3(void*) { return 0; }
int CGjOp::CheckMainId(AcDbObjectId id) { return IsOwnerOf(id); }

int CGjOp::GetSubId(AcDbObjectId, AcDbObjectIdArray&) { return 0; }
int CGjOp::IsOpType(int) { return 0; }
int CGjOp::IsCustomEntity(AcDbObjectId) { return 0; }

int CGjOp::GetSelFilter(resbuf*& filter)
{
    filter = nullptr;
    return 0;
}

int CGjOp::GetBoundary(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges)
{
    AcDbPolyline outline;
    if (GetBoundary(id, outline) == 0)
        return 0;
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
        AcGePoint3d point;
        double bulge = 0.0;
        outline.getPointAt(i, point);
        outline.getBulgeAt(i, bulge);
        points.append(point);
        bulges.append(bulge);
    }
    return 1;
}

int CGjOp::UpdateByGjFlex(AcDbObjectId) { return 0; }
int CGjOp::ReservedSlot4(void*) { return 0; }
double CGjOp::GetDefaultHeight() { return 0.0; }
int CGjOp::IsSameBG(AcDbObjectId, AcDbObjectId) { return 0; }
int CGjOp::UpdateXDataToEnt(AcDbObjectId) { return 0; }
int CGjOp::UpDateByComIdImp(AcDbObjectId) { return 0; }
int CGjOp::CreateEntImp(AcDbObjectIdArray&) { return 0; }
int CGjOp::UniqueArrImp(AcDbObjectIdArray&) { return 0; }
int CGjOp::EraseImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::CreateComImpForMulte(AcDbObjectIdArray&) { return 0; }
int CGjOp::ReservedSlot5(int, void*, void*) { return 0; }
int CGjOp::GetVariantFromEntImp(AcDbObjectId, CString&) { return 0; }
int CGjOp::AfterCloneToDb(AcDbIdMapping&) { return 0; }
int CGjOp::UpDateFromDbImp(AcDbObjectId) { return 0; }
int CGjOp::ReservedSlot6(void*, int) { return 0; }
int CGjOp::UpDateGeoFromRelativeImp(AcDbObjectId) { return 0; }
int CGjOp::ValideOperateImp(AcDbObjectId) { return 0; }
int CGjOp::ReservedSlot7(void*, void*, void*) { return 0; }
int CGjOp::GetSizeInfoImp(AcDbObjectId, CString&) { return 0; }
CString CGjOp::GetGjNameByComId(AcDbObjectId) { return CString(); }
int CGjOp::ReservedSlot8(void*, void*) { return 0; }
int CGjOp::GetClickEdgeImp(AcDbObjectId, const AcGePoint3d&) { return 0; }
int CGjOp::MoveEntImp(const AcDbObjectIdArray&, const AcGeVector3d&) { return 0; }
int CGjOp::MoveEntImp(AcDbObjectId, const AcGeVector3d&) { return 0; }
int CGjOp::MirrorEntImp(const AcDbObjectIdArray&, const AcGePoint3d&, const AcGePoint3d&) { return 0; }
int CGjOp::UpdateAttachImp(AcDbObjectId) { return 0; }
int CGjOp::GetAttachObjsImp(AcDbObjectId, AcDbObjectIdArray&) { return 0; }
int CGjOp::GetVariantImp(AcDbObjectId, CString&) { return 0; }
int CGjOp::CloneImp(const AcDbObjectIdArray&, AcDbObjectIdArray&) { return 0; }
int CGjOp::HighLightImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::UnHighLightImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::IsSameRealizeType(AcDbObjectId, AcDbObjectId) { return 0; }
int CGjOp::UpDataForName(AcDbObjectId) { return 0; }
int CGjOp::DoSbtgImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::UpdateXDataToEntImp(AcDbObjectId) { return 0; }
int CGjOp::NeedZoomForHightLight() { return 0; }
