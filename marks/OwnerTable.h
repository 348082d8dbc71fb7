#pragma once
// A set of entity-name numbers for one pass over a known count of them:
// one flat, open-addressed table, so that no entry costs an allocation.

#include "arx/rx/Adesk.h"

#include <cstddef>
#include <vector>

class COwnerTable {
public:
    explicit COwnerTable(std::size_t count);
    // True when the number was not in the set yet.
    bool Insert(Adesk::IntPtr number);

private:
    std::vector<Adesk::IntPtr> m_slots; // 0 marks a free slot
    std::size_t m_mask = 0;
    bool m_hasZero = false; // 0 (the null id) is kept apart
};
