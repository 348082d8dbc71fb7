#pragma once
// The suite's point helper used to place grids.

#include "arx/ge/AcGePoint3d.h"

namespace QvFun {

// The point that a drag starts from or ends on. The stand-in answers the
// point unchanged, whatever the mode.
AcGePoint3d GetIntPoint3d(const AcGePoint3d& point, int mode);

} // namespace QvFun
