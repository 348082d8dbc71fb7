#pragma once
// The side of a point against one border, as IsPtOn (within 1.0) and IsLeft
// answer it, from segment data taken once. Points near a decision (the
// on-line distance 1.0, or the line itself for the left test) and arcs go to
// the border's own tests, so the answers are the same bit for bit.

#include "cadbase/GeBorder.h"

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class CBorderSide {
public:
    enum Side { kOn = 0, kLeft = 1, kRight = 2 };

    explicit CBorderSide(const CGeBorder* border);

    const CGeBorder* Border() const { return m_border; }
    // kOn within 1.0 of the border, else kLeft or kRight of its direction.
    int SideOf(const AcGePoint3d& point) const;
    // The border's own tests alone.
    int ExactSideOf(const AcGePoint3d& point) const;

private:
    static constexpr double kOnDistance = 1.0;

    const CGeBorder* m_border;
    bool m_fast = false;
    AcGePoint3d m_begin;
    AcGeVector3d m_along;
    AcGeVector3d m_tangent;
    double m_lengthSqrd = 0.0;
    double m_scale = 0.0;
};
