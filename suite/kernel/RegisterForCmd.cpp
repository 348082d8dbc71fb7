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

void CRegisterForCmd::Register(CGjOp* op)
{
    Registered().push_back(op);
}

void CRegisterForCmd::Unregister(CGjOp* op)
{
    auto& ops = Registered();
    ops.erase(std::remove(ops.begin(), ops.end(), op), ops.end());
}
