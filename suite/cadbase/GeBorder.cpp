#include "cadbase/GeBorder.h"

#include "arx/db/AcDbPolyline.h"

#include <cmath>

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
    : m_begin(begin), m_end(end), m_bulge(bulge)
{
}

double CGeBorder::chordLength() const { return std::hypot(m_end.x - m_begin.x, m_end.y - m_begin.y); }

double CGeBorder::GetLength() const
{
    if (!IsArc())
        return m_begin.distanceTo(m_end);
    const double chord = chordLength();
    if (chord == 0.0)
        return 0.0;
    const double sweep = 4.0 * std::atan(m_bulge);
    return std::fabs(sweep) * chord / (2.0 * std::fabs(std::sin(sweep / 2.0)));
}

AcGePoint3d CGeBorder::GetPointLCent() const
{
    AcGePoint3d middle(0.5 * (m_begin.x + m_end.x), 0.5 * (m_begin.y + m_end.y), 0.5 * (m_begin.z + m_end.z));
    if (!IsArc())
        return middle;
    // The arc's middle lies off the chord's by the sagitta, to the right of
    // travel for a counter-clockwise arc.
    const double sagitta = m_bulge * chordLength() / 2.0;
    const AcGeVector3d along = GetVectorLCent();
    middle.x += sagitta * along.y;
    middle.y -= sagitta * along.x;
    return middle;
}

AcGeVector3d CGeBorder::GetVectorLCent() const
{
    // The tangent at an arc's middle is parallel to its chord.
    AcGeVector3d along = IsArc() ? AcGeVector3d(m_end.x - m_begin.x, m_end.y - m_begin.y, 0.0) : m_end - m_begin;
    if (along.isZeroLength())
        return AcGeVector3d::kXAxis;
    return along.normalize();
}

AcDbPolyline* CGeBorder::GetPoly() const
{
    auto* poly = new AcDbPolyline(2);
    poly->addVertexAt(0, AcGePoint2d(m_begin.x, m_begin.y), m_bulge);
    poly->addVertexAt(1, AcGePoint2d(m_end.x, m_end.y));
    poly->setElevation(m_begin.z);
    return poly;
}
