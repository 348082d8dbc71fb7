#include "kernel/WQPubFun.h"

#include "kernel/GjOp.h"
#include "kernel/RegisterForCmd.h"

CGjOp* WQPubFun::GetGJOpSuitable(AcDbObjectId id)
{
    CArray<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    for (int i = 0; i < ops.GetSize(); ++i) {
        if (ops[i] != nullptr && ops[i]->CheckMainId(id) != 0)
            return ops[i];
    }
    return nullptr;
}
