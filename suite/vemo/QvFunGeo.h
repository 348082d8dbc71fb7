#pragma once
// The suite's geometry helpers on points.

#include "arx/ge/AcGePoint3d.h"

namespace QvFun::geo {

// The point halfway along the arc about the centre that runs
// counter-clockwise from the first point to the second, at the first
// point's radius (the first point itself when it is the centre). 1.
int GetArcCent(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& centre, AcGePoint3d& point);

} // namespace QvFun::geo
