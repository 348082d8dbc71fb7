#include "arx/ge/AcGeRay2d.h"

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& point, const AcGeVector2d& vector)
{
    m_point = point;
    m_vector = vector;
    return *this;
}
