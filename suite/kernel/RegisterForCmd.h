#pragma once
// The logic kernel's list of operations that take part in its commands
// (its delete command among them), in the order they registered.

#include "mfc/Array.h"

class CGjOp;

class CRegisterForCmd {
public:
    // Appends the operation; an operation registered twice is listed twice.
    static int RegistForDeletCmd(CGjOp* op);
    // Removes one entry of the operation; 1 when there was one.
    static int UnRegistForDeleteCmd(CGjOp* op);
    // Replaces ops with the registered operations.
    static void GetAllSingleForCmd(CArray<CGjOp*>& ops);
};
