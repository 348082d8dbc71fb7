#pragma once
// The suite's area: a closed outline read as its borders (segments and
// arcs), counted from 0 in the outline's vertex order.

#include "cadbase/GeBorder.h"

#include <vector>

class AcDbPolyline;

class CGeArea {
public:
    // Reads the outline's segments, the closing one included whether or not
    // the polyline is marked closed; 0 for fewer than 2 vertices.
    int ResignFrom(const AcDbPolyline& outline);
    int GetBorderCount() const { return static_cast<int>(m_borders.size()); }
    // Null for an index outside the area.
    const CGeBorder* GetBorder(int index) const;
    // Nonzero when the point lies inside the area or within tol of its edge.
    int IsPtIn(const AcGePoint3d& point, double tol) const;
    // Nonzero when the border lies wholly inside the area (its edge within
    // tol counts as inside): both ends and its middle inside, and no edge of
    // the area crossing it away from those.
    int IsBorderIn(const CGeBorder& border, double tol) const;

private:
    std::vector<CGeBorder> m_borders;
};
