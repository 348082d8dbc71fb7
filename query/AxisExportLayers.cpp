#include "query/AxisExportLayers.h"

#include "drawing/NewObject.h"

#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunCad.h"
#include "vemo/QvFunEnt.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"

namespace axisexport {

CString AxisLayerFilter()
{
    return QvFun::cad::EscapeFilterName(kAxisLayer) + L"," + QvFun::cad::EscapeFilterName(kAidLayer);
}

WQPubCls::GjLayerParam_T TempLayer()
{
    WQPubCls::GjLayerParam_T layer;
    layer.strLayerName = L"tempLayerName";
    layer.nColorIndex = 1;
    return layer;
}

void SortAlongCurve(AcGePoint3dArray& points, const AcDbCurve* curve)
{
    if (AcDbArc::cast(curve) != nullptr)
        QvFun::ent::SortPoints(points, curve);
    else if (const AcDbLine* line = AcDbLine::cast(curve))
        QvFun::ent::SortPoints(points, line->endPoint() - line->startPoint());
}

AcDbObjectId AppendPiece(AcDbCurve* curve)
{
    AcDbObjectId id;
    const TNewObject<AcDbCurve> held(curve);
    if (curve == nullptr)
        return id;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    curve->setDatabaseDefaults(db);
    if (CGUtilDb::append(db, curve, id) == 0)
        return AcDbObjectId();
    return id;
}

} // namespace axisexport
