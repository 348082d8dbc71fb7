#pragma once
// Where a floating axis symbol of radius r goes on the border of the view
// rectangle x0..x1, y0..y1: on a segment or an arc whose end, pushed 800
// units on along the curve, lies outside the view. Each rule answers 1 with
// the place, or 0 (hidden) with the place untouched.

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class CAmPlacement {
public:
    static constexpr double kPush = 800.0;

    CAmPlacement(double x0, double x1, double y0, double y1, double r) : m_x0(x0), m_x1(x1), m_y0(y0), m_y1(y1), m_r(r)
    {
    }

    // 1 right and up, 2 left and up, 3 left and down, 4 right and down, by
    // the decimal bounds 1.57, 3.14, 4.71 and 6.28 of the direction's angle.
    static int SectorOf(const AcGeVector3d& direction);

    // The segment from A to B, entered from the end whose pushed point lies
    // outside (A first).
    int PlaceSegment(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& at) const;
    // The arc about the centre from the start angle counter-clockwise to the
    // end angle, entered at its start point.
    int PlaceOnArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                   const AcGePoint3d& start, AcGePoint3d& at) const;

private:
    bool IsOutside(const AcGePoint3d& p) const { return p.x > m_x1 || p.x < m_x0 || p.y > m_y1 || p.y < m_y0; }
    // The rule of the sector with the outer end p and the inner end q.
    int PlaceBySector(int sector, const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const;
    int PlaceRightUp(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const;
    int PlaceLeftUp(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const;
    int PlaceLeftDown(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const;
    int PlaceRightDown(const AcGePoint3d& p, const AcGePoint3d& q, AcGePoint3d& at) const;
    // One side of the rectangle inset by r: 1 right, 2 top, 3 left, 4 bottom.
    int PlaceOnSide(int side, const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                    AcGePoint3d& at) const;

    double m_x0, m_x1, m_y0, m_y1, m_r;
};
