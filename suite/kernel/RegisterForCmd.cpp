#include "kernel/RegisterForCmd.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CGjOp*>& registered()
{
    static std::vector<CGjOp*> ops;
    return ops;
}

} // namespace

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op)
{
    if (op == nullptr)
        return 0;
    registered().push_back(op);
    return 1;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op)
{
    std::vector<CGjOp*>& ops = registered();
    const auto found = std::find(ops.begin(), ops.end(), op);
    if (found == ops.end())
        return 0;
    ops.erase(found);
    return 1;
}

void CRegisterForCmd::GetAllSingleForCmd(CArray<CGjOp*>& ops)
{
    ops.RemoveAll();
    for (CGjOp* op : registered())
        ops.Add(op);
}
