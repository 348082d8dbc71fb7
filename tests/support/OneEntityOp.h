#pragma once
// A component operation that claims one entity as its component.

#include "kernel/GjOp.h"

#include "arx/db/AcDbObjectId.h"

class OneEntityOp : public CGjOp {
public:
    explicit OneEntityOp(AcDbObjectId id) : m_id(id) {}
    int CheckMainId(AcDbObjectId id) override { return id == m_id ? 1 : 0; }

private:
    AcDbObjectId m_id;
};
