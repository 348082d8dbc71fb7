#pragma once
// The logic kernel's public component helpers.

#include "arx/db/AcDbObjectId.h"

class CGjOp;

namespace WQPubFun {

// The first operation registered for commands that claims the entity
// (CGjOp::CheckMainId); null when none does.
CGjOp* GetGJOpSuitable(AcDbObjectId id);

} // namespace WQPubFun
