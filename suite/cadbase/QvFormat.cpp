#include "cadbase/QvFormat.h"

#include "arx/db/AcDbPolyline.h"

CString QvFormat::ToCStr(const AcDbPolyline& polyline)
{
    CString text;
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint3d point;
        double bulge = 0.0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        if (i > 0)
            text += L";";
        text.AppendFormat(L"%g,%g", point.x, point.y);
        if (bulge != 0.0)
            text.AppendFormat(L",%g", bulge);
    }
    return text;
}
