#include "cadbase/GeArea.h"

#include "arx/db/AcDbPolyline.h"

#include <cmath>

int CGeArea::ResignFrom(const AcDbPolyline& outline)
{
    m_borders.clear();
    const unsigned int n = outline.numVerts();
    if (n < 2)
        return 0;
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint3d start;
        AcGePoint3d end;
        double bulge = 0.0;
        outline.getPointAt(i, start);
        outline.getPointAt((i + 1) % n, end);
        outline.getBulgeAt(i, bulge);
        if (start.distanceTo(end) > 0.0)
            m_borders.emplace_back(start, end, bulge);
    }
    return 1;
}

const CGeBorder* CGeArea::GetBorder(int index) const
{
    return index >= 0 && index < GetBorderCount() ? &m_borders[static_cast<std::size_t>(index)] : nullptr;
}

int CGeArea::IsPtIn(const AcGePoint3d& point, double tol) const
{
    if (m_borders.empty())
        return 0;
    for (const CGeBorder& border : m_borders) {
        if (border.IsPtOn(point, tol))
            return 1;
    }
    // Even-odd count of the crossings of a ray towards +x; arcs by their
    // chord points, which is exact for the straight outlines of components.
    int crossings = 0;
    for (const CGeBorder& border : m_borders) {
        AcGePoint3d a;
        AcGePoint3d b;
        const int count = border.GetHorizonPt(point, a, b);
        const AcGePoint3d hits[2] = {a, b};
        for (int k = 0; k < count; ++k) {
            // A crossing at a vertex counts for the border that runs upward from it only.
            const double low = std::min(border.GetPointBegin().y, border.GetPointEnd().y);
            const double high = std::max(border.GetPointBegin().y, border.GetPointEnd().y);
            if (!border.IsArc() && (point.y == high || low == high))
                continue;
            if (hits[k].x > point.x)
                ++crossings;
        }
    }
    return crossings % 2;
}

int CGeArea::IsBorderIn(const CGeBorder& border, double tol) const
{
    if (border.IsNull() || m_borders.empty())
        return 0;
    const AcGePoint3d start = border.GetPointBegin();
    const AcGePoint3d end = border.GetPointEnd();
    const AcGePoint3d middle = border.GetClosestPoint(
        AcGePoint3d((start.x + end.x) / 2.0, (start.y + end.y) / 2.0, (start.z + end.z) / 2.0), 0);
    if (!IsPtIn(start, tol) || !IsPtIn(end, tol) || !IsPtIn(middle, tol))
        return 0;
    // Where an edge meets the border away from its ends, the border must
    // stay inside on both sides of the meeting point.
    const double step = 10.0 * tol + 1.0e-6;
    for (const CGeBorder& edge : m_borders) {
        int count = 0;
        AcGePoint3d a;
        AcGePoint3d b;
        if (!edge.IntersectWith(border, count, a, b, tol))
            continue;
        const AcGePoint3d hits[2] = {a, b};
        for (int k = 0; k < count; ++k) {
            if (hits[k].distanceTo(start) <= step || hits[k].distanceTo(end) <= step)
                continue;
            const AcGeVector3d along = border.GetTanVct(hits[k]) * step;
            if (!IsPtIn(hits[k] + along, tol) || !IsPtIn(hits[k] - along, tol))
                return 0;
        }
    }
    return 1;
}
