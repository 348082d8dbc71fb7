#include "arx/db/AcDbEntName.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"

#include <vector>

namespace {

// The live entities of the working database's model space, in drawing order.
std::vector<AcDbObjectId> liveEntities()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return {};
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : space->entityIds()) {
        if (!id.isErased())
            ids.push_back(id);
    }
    space->close();
    return ids;
}

int nameOf(AcDbObjectId id, ads_name result)
{
    ads_name name = {0, 0};
    if (result == nullptr || acdbGetAdsName(name, id) != Acad::eOk)
        return RTERROR;
    result[0] = name[0];
    result[1] = name[1];
    return RTNORM;
}

} // namespace

int acdbEntLast(ads_name result)
{
    const std::vector<AcDbObjectId> ids = liveEntities();
    return ids.empty() ? RTERROR : nameOf(ids.back(), result);
}

int acdbEntNext(const ads_name ent, ads_name result)
{
    const std::vector<AcDbObjectId> ids = liveEntities();
    if (ent == nullptr || (ent[0] == 0 && ent[1] == 0))
        return ids.empty() ? RTERROR : nameOf(ids.front(), result);
    ads_name name = {ent[0], ent[1]};
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk)
        return RTERROR;
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        if (ids[i] == id)
            return nameOf(ids[i + 1], result);
    }
    return RTERROR;
}
