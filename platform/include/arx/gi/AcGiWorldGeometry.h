#pragma once
// The primitives a drawable draws in world coordinates. Each answers
// whether the drawing was aborted (then the drawable stops).

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"
#include "arx/rx/Adesk.h"

class AcDbPolyline;

class AcGiWorldGeometry {
public:
    virtual ~AcGiWorldGeometry() = default;

    // Straight segments through the points.
    virtual Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                    const AcGeVector3d* pNormal = nullptr,
                                    Adesk::IntPtr lBaseSubEntMarker = -1) const = 0;
    // The segments of a lightweight polyline, with their bulges, from the
    // vertex on; numSegs 0 means all of them.
    virtual Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex = 0,
                                 Adesk::UInt32 numSegs = 0) const = 0;
    // A full circle about the centre in the plane of the normal.
    virtual Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const = 0;
    // One line of text starting at the position, along the direction, in
    // the plane of the normal.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                                const double height, const double width, const double oblique,
                                const wchar_t* pMsg) const = 0;
};
