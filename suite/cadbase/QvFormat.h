#pragma once
// The suite's texts of geometric values.

#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

namespace QvFormat {

// "(x,y,z)" with three decimals.
CString ToCStr(const AcGePoint3d& point);

} // namespace QvFormat
