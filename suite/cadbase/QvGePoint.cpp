#include "cadbase/QvGePoint.h"

namespace qvcommon {

bool IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tolerance) { return a.distanceTo(b) <= tolerance; }

} // namespace qvcommon
