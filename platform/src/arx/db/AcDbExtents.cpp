#include "arx/db/AcDbExtents.h"

#include <algorithm>

namespace {
constexpr double kHuge = 1.0e20;
}

AcDbExtents::AcDbExtents() : m_min(kHuge, kHuge, kHuge), m_max(-kHuge, -kHuge, -kHuge) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) : AcDbExtents()
{
    addPoint(minPoint);
    addPoint(maxPoint);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint)
{
    if (minPoint.x > maxPoint.x || minPoint.y > maxPoint.y || minPoint.z > maxPoint.z)
        return Acad::eInvalidExtents;
    m_min = minPoint;
    m_max = maxPoint;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& point)
{
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z));
}

void AcDbExtents::addExt(const AcDbExtents& other)
{
    if (other.isEmpty())
        return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

Acad::ErrorStatus AcDbExtents::expandBy(const AcGeVector3d& vector)
{
    if (isEmpty())
        return Acad::eInvalidExtents;
    addPoint(m_min + vector);
    addPoint(m_max + vector);
    return Acad::eOk;
}

void AcDbExtents::transformBy(const AcGeMatrix3d& xform)
{
    if (isEmpty())
        return;
    const AcGePoint3d low = m_min;
    const AcGePoint3d high = m_max;
    *this = AcDbExtents();
    for (int corner = 0; corner < 8; ++corner) {
        AcGePoint3d p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        addPoint(xform * p);
    }
}
