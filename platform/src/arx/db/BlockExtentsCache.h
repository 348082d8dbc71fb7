#pragma once
// While one lives, the extents of each block (in the block's coordinates)
// are computed once and kept, so that a walk of nested inserts costs time
// linear in the drawing's size, however often the blocks are inserted.
// Scopes nest; the outermost one holds the cache. The blocks must not
// change while it lives.

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbObjectId.h"

class BlockExtentsCache {
public:
    BlockExtentsCache();
    ~BlockExtentsCache();
    BlockExtentsCache(const BlockExtentsCache&) = delete;
    BlockExtentsCache& operator=(const BlockExtentsCache&) = delete;

    // The extents of the block's entities; eInvalidExtents for a block
    // that cannot be opened, holds nothing with extents, or is nested too
    // deep or in itself.
    static Acad::ErrorStatus extentsOf(AcDbObjectId block, AcDbExtents& extents);
};
