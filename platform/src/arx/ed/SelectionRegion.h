#pragma once
// Which entities a window or a crossing region takes: a window only what
// lies wholly inside it, a crossing region also what crosses its border.

#include "arx/ge/AcGePoint3d.h"

class AcDbEntity;

namespace SelectionRegion {

// The corners of the axis-aligned box of two points, counterclockwise.
AcGePoint3dArray Box(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
// The entity's extents lie inside the box of the two corners.
bool Inside(const AcDbEntity* entity, const AcGePoint3d& corner1, const AcGePoint3d& corner2);
// The entity lies inside the closed polygon or crosses one of its edges.
bool Crossing(const AcDbEntity* entity, const AcGePoint3dArray& polygon);

} // namespace SelectionRegion
