#pragma once
// A border: a straight segment or a circular arc from a begin point to an
// end point, the arc given by its bulge (tan of a quarter of its angle,
// positive counter-clockwise about +Z). Arcs lie in the XY plane at the
// begin point's height.

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class AcDbPolyline;

class CGeBorder {
public:
    CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);

    const AcGePoint3d& GetBeginPoint() const { return m_begin; }
    const AcGePoint3d& GetEndPoint() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    bool IsArc() const { return m_bulge != 0.0; }

    // The length along the border.
    double GetLength() const;
    // The point halfway along the border.
    AcGePoint3d GetPointLCent() const;
    // The unit direction of travel there (the x axis for a border of no length).
    AcGeVector3d GetVectorLCent() const;
    // A new two-vertex polyline of the border; the caller deletes it.
    AcDbPolyline* GetPoly() const;

private:
    // The chord in the XY plane.
    double chordLength() const;

    AcGePoint3d m_begin;
    AcGePoint3d m_end;
    double m_bulge;
};
