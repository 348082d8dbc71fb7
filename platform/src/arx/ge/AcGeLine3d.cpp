#include "arx/ge/AcGeLine3d.h"

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& vector)
{
    m_point = point;
    m_vector = vector;
    return *this;
}
