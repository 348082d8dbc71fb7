#include "arx/ed/SelectionSetTable.h"

#include <map>

namespace {

// The second half of every selection-set name; entity names never carry it.
constexpr std::int64_t kSetMark = 0x53454c53; // "SSEL"

struct State {
    std::map<std::int64_t, AcDbObjectIdArray> sets;
    std::int64_t next = 1;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

bool SelectionSetTable::Create(const AcDbObjectIdArray& ids, ads_name name)
{
    if (OpenCount() >= kMaxOpen)
        return false;
    const std::int64_t key = state().next++;
    state().sets[key] = ids;
    name[0] = key;
    name[1] = kSetMark;
    return true;
}

AcDbObjectIdArray* SelectionSetTable::Find(const ads_name name)
{
    if (name == nullptr || name[1] != kSetMark)
        return nullptr;
    const auto found = state().sets.find(name[0]);
    return found == state().sets.end() ? nullptr : &found->second;
}

bool SelectionSetTable::Free(const ads_name name)
{
    if (Find(name) == nullptr)
        return false;
    state().sets.erase(name[0]);
    return true;
}

int SelectionSetTable::OpenCount() { return static_cast<int>(state().sets.size()); }
