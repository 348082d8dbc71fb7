#include "cadbase/QvFormat.h"

namespace QvFormat {

CString ToCStr(const AcGePoint3d& point)
{
    CString text;
    text.Format(L"(%.3f,%.3f,%.3f)", point.x, point.y, point.z);
    return text;
}

} // namespace QvFormat
