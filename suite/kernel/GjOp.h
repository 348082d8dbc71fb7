#pragma once
// A component operation of the logic kernel: it recognises the objects of
// its components and gives their outlines. The stand-in operation handles
// every object registered with a component (WQPubFun::SetComIdOfObj):
// a closed polyline is its own outline, a line gets a band of
// kLineComponentWidth about it that starts on a long edge (vertices 0 and 1
// on one side of the line, 2 and 3 on the other), a circle its square.

#include "arx/db/AcDbObjectId.h"

class AcDbPolyline;

class CGjOp {
public:
    static constexpr double kLineComponentWidth = 200.0;

    virtual ~CGjOp() = default;
    // Nonzero when this operation handles the object.
    virtual int IsOwnerOf(AcDbObjectId id) const;
    // Nonzero with the component's outline in the (empty) polyline.
    virtual int GetBoundary(AcDbObjectId id, AcDbPolyline& outline) const;
};
