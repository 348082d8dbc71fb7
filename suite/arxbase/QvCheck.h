#pragma once
// The suite's sanity checks.

#include "arx/ge/AcGeMatrix3d.h"

namespace QvCheck {

// 1 when the matrix can transform an entity: finite, affine (last row
// 0 0 0 1), and a uniform scale with perpendicular axes (a rotation, a
// mirror, a translation, a uniform scaling or a product of them), not
// degenerate; else 0.
int IsMatrixNormal(const AcGeMatrix3d& xform);

} // namespace QvCheck
