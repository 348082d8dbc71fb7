#include "arx/ge/AcGeLineSeg2d.h"

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end)
{
    m_point = start;
    m_vector = end - start;
    return *this;
}
