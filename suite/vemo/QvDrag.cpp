#include "vemo/QvDrag.h"

#include "arx/db/AcDbEntity.h"
#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdInput.h"
#include "arxbase/QvFunEnt.h"

namespace {

CQvDrag::DragRecord& record()
{
    static CQvDrag::DragRecord last;
    return last;
}

} // namespace

int CQvDrag::DbObjDragGen(const AcDbObjectIdArray& ids, const AcGePoint3d& base, int moveObjects,
                          AcGePoint3d& destination)
{
    record().ids = ids;
    record().base = base;
    record().highlighted = CountHighlighted(ids);

    // Relative answers ("@dx,dy") count from the base, as the host's drag does.
    resbuf lastPoint{};
    lastPoint.restype = RT3DPOINT;
    lastPoint.resval.rpoint[0] = base.x;
    lastPoint.resval.rpoint[1] = base.y;
    lastPoint.resval.rpoint[2] = base.z;
    acedSetVar(L"LASTPOINT", &lastPoint);
    const ads_name noSelection = {0, 0};
    ads_point picked = {0, 0, 0};
    const int status = acedDragGen(noSelection, L"\n指定插入点:", 0, nullptr, picked);
    if (status != RTNORM)
        return status;
    destination.set(picked[0], picked[1], picked[2]);
    if (moveObjects != 0)
        QvFun::ent::Move(ids, destination - base);
    return RTNORM;
}

int CQvDrag::DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base)
{
    record().ids = ids;
    record().base = base;
    record().highlighted = CountHighlighted(ids);
    const ads_point from = {base.x, base.y, base.z};
    ads_real angle = 0.0;
    const int status = acedGetAngle(from, L"\n指定旋转角度:", &angle);
    if (status != RTNORM)
        return status;
    QvFun::ent::Rotate(ids, base, angle);
    return RTNORM;
}

const CQvDrag::DragRecord& CQvDrag::LastDrag() { return record(); }

void CQvDrag::ClearLastDrag() { record() = DragRecord(); }

int CQvDrag::CountHighlighted(const AcDbObjectIdArray& ids)
{
    int count = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (entity->isHighlighted())
            ++count;
        entity->close();
    }
    return count;
}
