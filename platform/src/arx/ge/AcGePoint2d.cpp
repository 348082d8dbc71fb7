#include "arx/ge/AcGePoint2d.h"

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);
