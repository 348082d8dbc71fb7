#include "arxbase/ChangeEntDrawOrder.h"

#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"

#include <map>
#include <memory>

namespace QvCls::ent {

namespace {

// The entities moved to the bottom, lowest first, per database.
std::map<AcDbDatabase*, AcDbObjectIdArray>& bottoms()
{
    static std::map<AcDbDatabase*, AcDbObjectIdArray> orders;
    return orders;
}

AcDbObjectIdArray modelSpace(AcDbDatabase* db)
{
    AcDbObjectIdArray ids;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk && !id.isErased())
            ids.append(id);
    }
    return ids;
}

} // namespace

int CChangeEntDrawOrder::moveToBottom(const AcDbObjectIdArray& ids)
{
    if (ids.isEmpty())
        return 1;
    AcDbDatabase* db = ids[0].database();
    const AcDbObjectIdArray live = modelSpace(db);
    AcDbObjectIdArray& bottom = bottoms()[db];
    AcDbObjectIdArray moved;
    int all = 1;
    for (const AcDbObjectId& id : ids) {
        if (!live.contains(id)) {
            all = 0;
            continue;
        }
        bottom.remove(id);
        moved.append(id);
    }
    moved.append(bottom);
    bottom = moved;
    return all;
}

AcDbObjectIdArray CChangeEntDrawOrder::DrawOrder(AcDbDatabase* db)
{
    const AcDbObjectIdArray live = modelSpace(db);
    AcDbObjectIdArray order;
    const auto found = bottoms().find(db);
    if (found != bottoms().end()) {
        for (const AcDbObjectId& id : found->second) {
            if (live.contains(id))
                order.append(id);
        }
    }
    for (const AcDbObjectId& id : live) {
        if (!order.contains(id))
            order.append(id);
    }
    return order;
}

} // namespace QvCls::ent
