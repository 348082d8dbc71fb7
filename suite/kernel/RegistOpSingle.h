#pragma once
// The logic kernel's table of single operations, one per component kind.

class AcDbIdMapping;
class CGjOp;

class CRegistOpSingle {
public:
    // Puts the operation under the kind, replacing the one there.
    static int RegistMe(int kind, CGjOp* op);
    // Drops the kind's entry when it holds this operation; 1 when it did.
    static int UnRegistMe(int kind, CGjOp* op);
    // The operation of the kind, null when none.
    static CGjOp* GetOp(int kind);
    // Tells each registered operation once, in the order of the kinds, that
    // entities were cloned with this mapping.
    static void AfterCloneToDb(AcDbIdMapping& mapping);
};
