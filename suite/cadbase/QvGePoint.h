#pragma once
// The suite's point comparison.

#include "arx/ge/AcGePoint3d.h"

namespace qvcommon {

// Whether the two points lie within the distance of each other.
bool IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tolerance);

} // namespace qvcommon
