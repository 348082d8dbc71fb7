#pragma once
// What a pick at a point hits in the current document: the newest entity of
// model space within the aperture of the point (a curve by its nearest
// point, any other entity by its extents). The aperture stands in for the
// host's pick box, in drawing units.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"

class PickTest {
public:
    static constexpr double kDefaultAperture = 1.0;

    // The entity hit, or the null id.
    static AcDbObjectId EntityAt(const AcGePoint3d& point);
    static double Aperture();
    static void SetAperture(double drawingUnits);
};
