#pragma once
// The logic kernel's list of component operations that take part in its
// commands (its delete command among them), in registration order; it
// starts with the kernel's default operation (CGjOp).

#include "mfc/Array.h"

#include <vector>

class CGjOp;

class CRegisterForCmd {
public:
    // Appends every registered operation.
    static void GetAllSingleForCmd(std::vector<CGjOp*>& ops);
    // Replaces ops with the registered operations.
    static void GetAllSingleForCmd(CArray<CGjOp*>& ops);
    // The registry does not own the operation. Register appends; Unregister
    // removes every entry of the operation.
    static void Register(CGjOp* op);
    static void Unregister(CGjOp* op);
    // Appends the operation, 0 for a null one; registered twice, it is
    // listed twice.
    static int RegistForDeletCmd(CGjOp* op);
    // Removes one entry of the operation; 1 when there was one.
    static int UnRegistForDeleteCmd(CGjOp* op);
};
