#pragma once
// A database's objects by handle value. Handles up to about twice the
// number of objects sit in a flat array reached by index; the rest, as a
// file with a few very large handles has them, in an ordered map. Memory
// grows with the number of objects, never with the largest handle.

#include "arx/rx/Adesk.h"

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

struct AcDbStub;

class HandleTable {
public:
    // The record of the handle value; null when there is none.
    AcDbStub* find(Adesk::UInt64 handle) const;
    // Files the record under a value that holds none yet.
    void insert(Adesk::UInt64 handle, AcDbStub* stub);
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    // The largest handle value held; 0 when empty.
    Adesk::UInt64 largest() const;
    // Every record in ascending (or descending) handle order.
    void forEach(const std::function<void(AcDbStub*)>& visit) const;
    void forEachDescending(const std::function<void(AcDbStub*)>& visit) const;

private:
    // Widens the flat array to reach the handle when the object count allows.
    void widenFor(Adesk::UInt64 handle);

    std::vector<AcDbStub*> m_dense; // by value; a value is here iff below size()
    std::map<Adesk::UInt64, AcDbStub*> m_sparse;
    std::size_t m_count = 0;
    Adesk::UInt64 m_denseTop = 0; // the largest value in m_dense, 0 for none
};
