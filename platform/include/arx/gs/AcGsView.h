#pragma once
// The graphics view of a viewport: what the host draws the viewport with.

#include "arx/ge/AcGePoint2d.h"
#include "arx/ge/AcGePoint3d.h"

class AcGsView {
public:
    bool isValid() const { return true; }
    // The pixels that a unit square at the point covers, along x and y.
    // False, with nothing set, when the view shows nothing (no pixels).
    bool getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldpt, AcGePoint2d& pixelArea,
                                  bool includePerspective = true) const;
};

// The graphics view of the viewport number; null when there is none and
// createIfNone is false (only the current viewport has one).
AcGsView* acgsGetGsView(int viewportNumber, bool createIfNone);
