#include "kernel/RegistOpSingle.h"

#include "kernel/GjOp.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<int, CGjOp*>& table()
{
    static std::map<int, CGjOp*> ops;
    return ops;
}

} // namespace

int CRegistOpSingle::RegistMe(int kind, CGjOp* op)
{
    if (op == nullptr)
        return 0;
    table()[kind] = op;
    return 1;
}

int CRegistOpSingle::UnRegistMe(int kind, CGjOp* op)
{
    const auto found = table().find(kind);
    if (found == table().end() || found->second != op)
        return 0;
    table().erase(found);
    return 1;
}

CGjOp* CRegistOpSingle::GetOp(int kind)
{
    const auto found = table().find(kind);
    return found != table().end() ? found->second : nullptr;
}

void CRegistOpSingle::AfterCloneToDb(AcDbIdMapping& mapping)
{
    std::vector<CGjOp*> ops;
    for (const auto& entry : table()) {
        if (std::find(ops.begin(), ops.end(), entry.second) == ops.end())
            ops.push_back(entry.second);
    }
    for (CGjOp* op : ops)
        op->AfterCloneToDb(mapping);
}
