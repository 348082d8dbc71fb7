#include "arx/db/BlockExtentsCache.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbEntity.h"

#include <map>

namespace {

// Bounds the stack depth of a walk; a block is never in itself.
constexpr int kMaxNesting = 64;

struct Entry {
    bool done = false;
    Acad::ErrorStatus status = Acad::eInvalidExtents;
    AcDbExtents extents;
};

struct Cache {
    std::map<AcDbObjectId, Entry> entries;
    int scopes = 0;
    int depth = 0;
};

thread_local Cache t_cache;

Acad::ErrorStatus compute(AcDbObjectId blockId, AcDbExtents& extents)
{
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
        return Acad::eInvalidExtents;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity) != Acad::eOk)
                continue;
            AcDbExtents part;
            if (entity->getGeomExtents(part) == Acad::eOk)
                extents.addExt(part);
            entity->close();
        }
        delete it;
    }
    block->close();
    return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

} // namespace

BlockExtentsCache::BlockExtentsCache() { ++t_cache.scopes; }

BlockExtentsCache::~BlockExtentsCache()
{
    if (--t_cache.scopes == 0)
        t_cache.entries.clear();
}

Acad::ErrorStatus BlockExtentsCache::extentsOf(AcDbObjectId block, AcDbExtents& extents)
{
    if (block.isNull())
        return Acad::eInvalidExtents;
    const BlockExtentsCache scope;
    const auto known = t_cache.entries.find(block);
    if (known != t_cache.entries.end()) {
        if (!known->second.done)
            return Acad::eInvalidExtents;
        extents = known->second.extents;
        return known->second.status;
    }
    if (t_cache.depth >= kMaxNesting)
        return Acad::eInvalidExtents;
    t_cache.entries[block]; // in progress
    ++t_cache.depth;
    AcDbExtents found;
    const Acad::ErrorStatus status = compute(block, found);
    --t_cache.depth;
    Entry& entry = t_cache.entries[block];
    entry = Entry{true, status, found};
    extents = found;
    return status;
}
