#pragma once
// The logic kernel's registry of component operations, in registration
// order; it starts with the stand-in operation of CGjOp.

#include <vector>

class CGjOp;

class CRegisterForCmd {
public:
    // Appends every registered operation.
    static void GetAllSingleForCmd(std::vector<CGjOp*>& ops);
    // The registry does not own the operation.
    static void Register(CGjOp* op);
    static void Unregister(CGjOp* op);
};
