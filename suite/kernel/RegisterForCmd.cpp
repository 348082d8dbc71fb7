#include "kernel/RegisterForCmd.h"

#include "kernel/GjOp.h"

#include <algorithm>

namespace {

std::vector<CGjOp*>& Registered()
{
    static CGjOp standIn;
    static std::vector<CGjOp*> ops{&standIn};
    return ops;
}

} // namespace

void CRegisterForCmd::GetAllSingleForCmd(std::vector<CGjOp*>& ops)
{
    ops.insert(ops.end(), Registered().begin(), Registered().end());
}

void CRegisterForCmd::GetAllSingleForCmd(CArray<CGjOp*>& ops)
{
    ops.RemoveAll();
    for (CGjOp* op : Registered())
        ops.Add(op);
}

void CRegisterForCmd::Register(CGjOp* op) { Registered().push_back(op); }

void CRegisterForCmd::Unregister(CGjOp* op)
{
    auto& ops = Registered();
    ops.erase(std::remove(ops.begin(), ops.end(), op), ops.end());
}

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op)
{
    if (op == nullptr)
        return 0;
    Registered().push_back(op);
    return 1;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op)
{
    auto& ops = Registered();
    const auto found = std::find(ops.begin(), ops.end(), op);
    if (found == ops.end())
        return 0;
    ops.erase(found);
    return 1;
}
