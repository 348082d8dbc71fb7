#include "arx/db/BlockNesting.h"

#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"

#include <set>
#include <vector>

namespace {

const AcDbBlockTableRecord* blockAt(AcDbObjectId id)
{
    AcDbDatabase* db = id.database();
    return db != nullptr && id.isValid() ? AcDbBlockTableRecord::cast(db->objectAt(id)) : nullptr;
}

} // namespace

bool BlockNesting::isLayoutBlock(AcDbObjectId block)
{
    AcDbObject::InternalRead reading;
    const AcDbBlockTableRecord* record = blockAt(block);
    return record != nullptr && record->isLayout();
}

Acad::ErrorStatus BlockNesting::checkInsert(AcDbObjectId container, AcDbObjectId inserted)
{
    if (inserted.isNull())
        return Acad::eOk;
    if (inserted == container || isLayoutBlock(inserted))
        return Acad::eSelfReference;
    // Nothing inserts a layout, so a layout is on no cycle.
    if (container.isNull() || isLayoutBlock(container))
        return Acad::eOk;
    AcDbObject::InternalRead reading;
    std::set<AcDbObjectId> seen{inserted};
    std::vector<AcDbObjectId> open{inserted};
    while (!open.empty()) {
        const AcDbBlockTableRecord* block = blockAt(open.back());
        open.pop_back();
        if (block == nullptr)
            continue;
        for (AcDbObjectId id : block->entityIds()) {
            if (!id.isValid() || id.isErased() || !id.objectClass()->isDerivedFrom(AcDbBlockReference::desc()))
                continue;
            const auto* reference = AcDbBlockReference::cast(id.database()->objectAt(id));
            const AcDbObjectId next = reference != nullptr ? reference->blockTableRecord() : AcDbObjectId();
            if (next == container)
                return Acad::eSelfReference;
            if (!next.isNull() && seen.insert(next).second)
                open.push_back(next);
        }
    }
    return Acad::eOk;
}
