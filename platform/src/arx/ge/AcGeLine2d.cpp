#include "arx/ge/AcGeLine2d.h"

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& vector)
{
    m_point = point;
    m_vector = vector;
    return *this;
}
