#include "vemo/QvFunPoint.h"

namespace QvFun {

AcGePoint3d GetIntPoint3d(const AcGePoint3d& point, int mode)
{
    (void)mode;
    return point;
}

} // namespace QvFun
