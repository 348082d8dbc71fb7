#include "arx/db/detail/HandleTable.h"

#include <algorithm>

namespace {

// The flat array reaches this far beyond twice the object count.
constexpr std::size_t kDenseSlack = 1024;

} // namespace

AcDbStub* HandleTable::find(Adesk::UInt64 handle) const
{
    if (handle < m_dense.size())
        return m_dense[static_cast<std::size_t>(handle)];
    const auto found = m_sparse.find(handle);
    return found != m_sparse.end() ? found->second : nullptr;
}

void HandleTable::insert(Adesk::UInt64 handle, AcDbStub* stub)
{
    ++m_count;
    widenFor(handle);
    if (handle < m_dense.size()) {
        m_dense[static_cast<std::size_t>(handle)] = stub;
        m_denseTop = std::max(m_denseTop, handle);
    } else {
        m_sparse.emplace(handle, stub);
    }
}

void HandleTable::widenFor(Adesk::UInt64 handle)
{
    if (handle < m_dense.size())
        return;
    const std::size_t limit = 2 * m_count + kDenseSlack;
    if (handle >= limit)
        return;
    const std::size_t size = std::min(limit, std::max(static_cast<std::size_t>(handle) + 1, 2 * m_dense.size()));
    m_dense.resize(size, nullptr);
    const auto end = m_sparse.lower_bound(size);
    for (auto it = m_sparse.begin(); it != end; ++it) {
        m_dense[static_cast<std::size_t>(it->first)] = it->second;
        m_denseTop = std::max(m_denseTop, it->first);
    }
    m_sparse.erase(m_sparse.begin(), end);
}

Adesk::UInt64 HandleTable::largest() const { return m_sparse.empty() ? m_denseTop : m_sparse.rbegin()->first; }

void HandleTable::forEach(const std::function<void(AcDbStub*)>& visit) const
{
    for (AcDbStub* stub : m_dense) {
        if (stub != nullptr)
            visit(stub);
    }
    for (const auto& entry : m_sparse)
        visit(entry.second);
}

void HandleTable::forEachDescending(const std::function<void(AcDbStub*)>& visit) const
{
    for (auto it = m_sparse.rbegin(); it != m_sparse.rend(); ++it)
        visit(it->second);
    for (auto it = m_dense.rbegin(); it != m_dense.rend(); ++it) {
        if (*it != nullptr)
            visit(*it);
    }
}
