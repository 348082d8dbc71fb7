#pragma once
// The suite's text forms of geometry.

#include "mfc/String.h"

class AcDbPolyline;

namespace QvFormat {

// The vertices as "x,y" with the bulge after each when it is not 0
// ("x,y,b"), joined by ";" ("0,0;10,0,0.5;10,10"); "" for none.
CString ToCStr(const AcDbPolyline& polyline);

} // namespace QvFormat
