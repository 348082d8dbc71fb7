#pragma once
// The logic kernel's operation on one kind of building component. The
// kernel asks the operation whether an entity is one of its components, how
// to select them and how to move, mirror, clone, highlight or erase them.
// Every operation answers the kernel's default unless a kind overrides it;
// the reserved slots are the kernel's operations that only some kinds use.
// The kernel's default operation handles every object registered with a
// component (WQPubFun::SetComIdOfObj): a closed polyline is its own outline,
// a line gets a band of kLineComponentWidth about it that starts on a long
// edge (vertices 0 and 1 on one side of the line, 2 and 3 on the other), a
// circle its square.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"
#include "mfc/Object.h"
#include "mfc/String.h"

class AcDbIdMapping;
class AcDbPolyline;
struct resbuf;

class CGjOp : public CObject {
public:
    static constexpr double kLineComponentWidth = 200.0;

    CGjOp() = default;
    ~CGjOp() override = default;
    CGjOp(const CGjOp&) = delete;
    CGjOp& operator=(const CGjOp&) = delete;

    DECLARE_DYNAMIC(CGjOp)

public:
    virtual int ReservedSlot1(void* first, void* second);
    virtual int ReservedSlot2(void* first, int second);
    virtual int ReservedSlot3(void* first);
    // Nonzero when the entity is one of this operation's components: by
    // default IsOwnerOf.
    virtual int CheckMainId(AcDbObjectId id);
    virtual int GetSubId(AcDbObjectId id, AcDbObjectIdArray& subIds);
    virtual int IsOpType(int typeCode);
    virtual int IsCustomEntity(AcDbObjectId id);
    // A new filter list for selecting the components (the caller frees it
    // with acutRelRb); the default has none and answers 0.
    virtual int GetSelFilter(resbuf*& filter);
    // The component's outline as vertices with the bulge of the segment
    // after each: by default the vertices of the outline polyline; 0 when
    // it has none.
    virtual int GetBoundary(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
    virtual int UpdateByGjFlex(AcDbObjectId id);
    virtual int ReservedSlot4(void* first);
    virtual double GetDefaultHeight();
    virtual int IsSameBG(AcDbObjectId first, AcDbObjectId second);
    virtual int UpdateXDataToEnt(AcDbObjectId id);
    virtual int UpDateByComIdImp(AcDbObjectId id);
    virtual int CreateEntImp(AcDbObjectIdArray& ids);
    virtual int UniqueArrImp(AcDbObjectIdArray& ids);
    virtual int EraseImp(const AcDbObjectIdArray& ids);
    virtual int CreateComImpForMulte(AcDbObjectIdArray& ids);
    virtual int ReservedSlot5(int first, void* second, void* third);
    virtual int GetVariantFromEntImp(AcDbObjectId id, CString& variant);
    // Called after entities were cloned into a database, with the clone's
    // id mapping.
    virtual int AfterCloneToDb(AcDbIdMapping& mapping);
    virtual int UpDateFromDbImp(AcDbObjectId id);
    virtual int ReservedSlot6(void* first, int second);
    virtual int UpDateGeoFromRelativeImp(AcDbObjectId id);
    virtual int ValideOperateImp(AcDbObjectId id);
    virtual int ReservedSlot7(void* first, void* second, void* third);
    virtual int GetSizeInfoImp(AcDbObjectId id, CString& size);
    virtual CString GetGjNameByComId(AcDbObjectId id);
    virtual int ReservedSlot8(void* first, void* second);
    virtual int GetClickEdgeImp(AcDbObjectId id, const AcGePoint3d& point);
    virtual int MoveEntImp(const AcDbObjectIdArray& ids, const AcGeVector3d& offset);
    virtual int MoveEntImp(AcDbObjectId id, const AcGeVector3d& offset);
    virtual int MirrorEntImp(const AcDbObjectIdArray& ids, const AcGePoint3d& first, const AcGePoint3d& second);
    virtual int UpdateAttachImp(AcDbObjectId id);
    virtual int GetAttachObjsImp(AcDbObjectId id, AcDbObjectIdArray& ids);
    virtual int GetVariantImp(AcDbObjectId id, CString& variant);
    virtual int CloneImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& clones);
    virtual int HighLightImp(const AcDbObjectIdArray& ids);
    virtual int UnHighLightImp(const AcDbObjectIdArray& ids);
    virtual int IsSameRealizeType(AcDbObjectId first, AcDbObjectId second);
    virtual int UpDataForName(AcDbObjectId id);
    virtual int DoSbtgImp(const AcDbObjectIdArray& ids);
    virtual int UpdateXDataToEntImp(AcDbObjectId id);
    virtual int NeedZoomForHightLight();

    // Nonzero when this operation handles the object: by default an object
    // registered with a component.
    virtual int IsOwnerOf(AcDbObjectId id) const;
    // Nonzero with the component's outline in the (empty) polyline.
    virtual int GetBoundary(AcDbObjectId id, AcDbPolyline& outline) const;
};
