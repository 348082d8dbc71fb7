#pragma once
// The suite's geometry helpers.

#include "arx/ge/AcGePoint3d.h"

namespace QvFun::geo {

// The point halfway along the arc about the centre that runs
// counter-clockwise from first to second, at the radius of first: away
// from both ends. 0 with point untouched when first lies on the centre.
int GetArcCent(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& centre, AcGePoint3d& point);

} // namespace QvFun::geo
