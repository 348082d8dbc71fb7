#pragma once
// The geometry of the boundary command: the smallest closed region around
// a point formed by lines and arcs. The curves are split where they cross
// or touch, ends that close nothing are pruned, and the faces of the
// resulting planar graph are walked; the region is the face of least area
// that holds the point.

#include "arx/ge/AcGePoint2d.h"

#include <vector>

class BoundaryTrace {
public:
    // One vertex of the outline with the bulge of the segment after it.
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
    };

    void AddLine(const AcGePoint2d& start, const AcGePoint2d& end);
    // An arc counter-clockwise from the start angle to the end angle.
    void AddArc(const AcGePoint2d& center, double radius, double startAngle, double endAngle);

    // The outline counter-clockwise from its lowest (then leftmost) vertex,
    // collinear lines and arcs of one circle joined; empty when no closed
    // region holds the point.
    std::vector<Vertex> RegionAround(const AcGePoint2d& point) const;

    // A line or an arc (sweep > 0, counter-clockwise).
    struct Curve {
        AcGePoint2d start;
        AcGePoint2d end;
        bool arc = false;
        AcGePoint2d center;
        double radius = 0.0;
        double startAngle = 0.0;
        double sweep = 0.0;

        AcGePoint2d At(double s) const;
        double Length() const;
    };

private:
    std::vector<Curve> m_curves;
};
