#include "kernel/GjOp.h"

#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbExtents.h"

int CGjOp::ReservedSlot1(void*, void*) { return 0; }
int CGjOp::ReservedSlot2(void*, int) { return 0; }
int CGjOp::ReservedSlot3(void*) { return 0; }
int CGjOp::CheckMainId(AcDbObjectId) { return 0; }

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
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbExtents extents;
    const bool found = entity->getGeomExtents(extents) == Acad::eOk && !extents.isEmpty();
    entity->close();
    if (!found)
        return 0;
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    points.append(AcGePoint3d(low.x, low.y, 0.0));
    points.append(AcGePoint3d(high.x, low.y, 0.0));
    points.append(AcGePoint3d(high.x, high.y, 0.0));
    points.append(AcGePoint3d(low.x, high.y, 0.0));
    for (int i = 0; i < 4; ++i)
        bulges.append(0.0);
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
