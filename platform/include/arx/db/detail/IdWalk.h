#pragma once
// A cursor over the id list of a container object (a table's records, a
// block's entities). The list is looked up again at each move, so ids
// appended during the walk are reached too; ids that no longer exist are
// always passed over, erased ones when asked.

#include "arx/db/AcDbObjectId.h"

#include <vector>

class IdWalk {
public:
    // The container's ids; null when the container is gone.
    using ListOf = const std::vector<AcDbObjectId>* (*)(AcDbObjectId container);

    IdWalk(AcDbObjectId container, ListOf listOf);

    AcDbObjectId container() const { return m_container; }
    void start(bool atBeginning, bool skipDeleted);
    bool done() const;
    void step(bool forward, bool skipDeleted);
    // The id at the cursor; null when done.
    AcDbObjectId current() const;
    // Moves to the id; false (the cursor stays) when the list lacks it.
    bool seek(AcDbObjectId id);

private:
    int count() const;
    AcDbObjectId at(int index) const;
    bool skippable(int index, bool skipDeleted) const;
    void settle(bool forward, bool skipDeleted);

    AcDbObjectId m_container;
    ListOf m_listOf;
    int m_index = 0;
};
