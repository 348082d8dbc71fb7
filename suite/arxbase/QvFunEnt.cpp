#include "arxbase/QvFunEnt.h"

#include "arx/db/AcDbEntity.h"
#include "arx/ed/AcEdDisplay.h"

namespace {

template <class Change>
int forEach(const AcDbObjectIdArray& ids, AcDb::OpenMode mode, Change change)
{
    int all = 1;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, mode) != Acad::eOk) {
            all = 0;
            continue;
        }
        if (change(entity) != Acad::eOk)
            all = 0;
        entity->close();
    }
    return all;
}

int transform(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform)
{
    return forEach(ids, AcDb::kForWrite, [&xform](AcDbEntity* e) { return e->transformBy(xform); });
}

AcDbObjectIdArray one(AcDbObjectId id)
{
    AcDbObjectIdArray ids;
    ids.append(id);
    return ids;
}

} // namespace

namespace QvFun::ent {

int IsObjectValid(AcDbObjectId id) { return !id.isNull() && id.isValid() && !id.isErased() ? 1 : 0; }

int Move(const AcDbObjectIdArray& ids, const AcGeVector3d& offset)
{
    return transform(ids, AcGeMatrix3d::translation(offset));
}

int Move(const AcDbObjectIdArray& ids, const AcGePoint3d& from, const AcGePoint3d& to) { return Move(ids, to - from); }

int Move(AcDbObjectId id, const AcGeVector3d& offset) { return Move(one(id), offset); }

int Rotate(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) { return transform(ids, xform); }

int Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base, double radians)
{
    return transform(ids, AcGeMatrix3d::rotation(radians, AcGeVector3d(0, 0, 1), base));
}

int Zoom(const AcDbObjectIdArray& ids, const AcGePoint3d& base, double factor)
{
    if (!(factor > 0.0))
        return 0;
    return transform(ids, AcGeMatrix3d::scaling(factor, base));
}

int Erase(const AcDbObjectIdArray& ids)
{
    return forEach(ids, AcDb::kForWrite, [](AcDbEntity* e) { return e->erase(); });
}

int Erase(AcDbObjectId id, bool erase)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, !erase) != Acad::eOk)
        return 0;
    const bool done = entity->erase(erase) == Acad::eOk;
    entity->close();
    return done ? 1 : 0;
}

int HighLight(const AcDbObjectIdArray& ids)
{
    return forEach(ids, AcDb::kForRead, [](AcDbEntity* e) { return e->highlight(); });
}

int HighLight(AcDbObjectId id) { return HighLight(one(id)); }

int UnHighLight(const AcDbObjectIdArray& ids)
{
    return forEach(ids, AcDb::kForRead, [](AcDbEntity* e) { return e->unhighlight(); });
}

} // namespace QvFun::ent

void QvFun::RefreshDisplay() { acedUpdateDisplay(); }
