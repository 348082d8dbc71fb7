#pragma once
// The fixed layer names and filters the facade's queries work on, and the
// way the pieces they cut are added to the drawing.

#include "arxbase/SetMyLayer.h"

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class AcDbCurve;

namespace axisexport {

inline const wchar_t* const kAxisLayer = L"QV_轴网";
inline const wchar_t* const kAidLayer = L"QV_轴网Aid";
inline const wchar_t* const kDimLayer = L"QV_轴网dim";
// Points closer than this are one crossing.
constexpr double kSamePoint = 1e-6;

// The axis and auxiliary layer, each escaped, joined by ",".
CString AxisLayerFilter();
// "tempLayerName" in colour 1, where the cutting queries put their pieces.
WQPubCls::GjLayerParam_T TempLayer();
// Sorts crossings along the open curve: an arc by its course, a line by its
// direction; other curves keep the order found.
void SortAlongCurve(AcGePoint3dArray& points, const AcDbCurve* curve);
// Appends the new curve to model space of the working drawing on its current
// layer and closes it; the null id (curve deleted) when it cannot be appended.
AcDbObjectId AppendPiece(AcDbCurve* curve);

} // namespace axisexport
