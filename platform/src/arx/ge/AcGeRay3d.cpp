#include "arx/ge/AcGeRay3d.h"

AcGeRay3d& AcGeRay3d::set(const AcGePoint3d& point, const AcGeVector3d& vector)
{
    m_point = point;
    m_vector = vector;
    return *this;
}
