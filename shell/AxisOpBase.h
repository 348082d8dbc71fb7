#pragma once
// The suite kernel's operation for the axis grid (component kind -3): it
// claims the type code 1001, selects by the two fixed axis layers, and keeps
// the axis layers locked after entities were cloned into a drawing. One
// object exists between the module's load and its unload.

#include "kernel/GjOp.h"

class CAxisOpBase : public CGjOp {
public:
    static constexpr int kOpKind = -3;

    // Makes and registers the operation, unless it exists already.
    static CAxisOpBase* Create();
    // Withdraws and deletes the operation when it exists.
    static void Release();
    static CAxisOpBase* Get() { return s_instance; }

    ~CAxisOpBase() override = default;

    int ReservedSlot1(void* first, void* second) override;
    int ReservedSlot2(void* first, int second) override;
    int ReservedSlot3(void* first) override;
    // 1 for the type code 1001, else 0.
    int IsOpType(int typeCode) override;
    // Entities on "QV_轴网" or "QV_轴网Aid"; answers 1.
    int GetSelFilter(resbuf*& filter) override;
    int ReservedSlot4(void* first) override;
    int ReservedSlot5(int first, void* second, void* third) override;
    // Redraws the dimensions when the clone went into the working drawing,
    // and relocks the destination's axis layers; 0 without a destination.
    int AfterCloneToDb(AcDbIdMapping& mapping) override;
    int ReservedSlot6(void* first, int second) override;
    int ReservedSlot7(void* first, void* second, void* third) override;
    int ReservedSlot8(void* first, void* second) override;

private:
    CAxisOpBase() = default;

    static CAxisOpBase* s_instance;
};
