#pragma once
// The logic kernel's border operations on axis lines.

#include "cadbase/GeBorder.h"

#include "arx/AcArray.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

using AcGeVector3dArray = AcArray<AcGeVector3d>;

class CGeLineOpr {
public:
    static CGeLineOpr* Instance();

    // The segment of a line or the arc of an arc entity (counterclockwise
    // about its normal), attached to the id; a null border for any other
    // entity or an id that does not open.
    CGeBorder CreateBorder(AcDbObjectId id) const;

    // Nonzero when the ranges [low1, high1] and [low2, high2] overlap; with
    // touch nonzero ranges that come within tol of each other count too.
    static int IsRangeInsect(double low1, double high1, double low2, double high2, int touch, double tol);

    // The crossings of every pair of borders (i before j), each with the
    // direction of border i there. With bounded nonzero only crossings on
    // both borders count, else straight borders meet as whole lines (arcs
    // keep their span); with unique 0 a
    // point where several pairs cross is reported once for each pair.
    // Answers the number of points appended.
    int GetBorderInsectPt(const AcArray<CGeBorder>& borders, AcGePoint3dArray& points, AcGeVector3dArray& directions,
                          int bounded, int unique) const;
};
