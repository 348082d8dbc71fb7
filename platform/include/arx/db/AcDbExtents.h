#pragma once
// An axis-aligned box. A new box is empty (minimum above maximum) until a
// point is added.

#include "arx/ge/AcGeMatrix3d.h"
#include "arx/rx/AcadErrorStatus.h"

class AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    bool isEmpty() const { return m_min.x > m_max.x; }
    // eInvalidExtents when a coordinate of minPoint is above maxPoint's.
    Acad::ErrorStatus set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    Acad::ErrorStatus expandBy(const AcGeVector3d& vector);
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& xform);

private:
    AcGePoint3d m_min;
    AcGePoint3d m_max;
};
