// CAxisExport: the axis lines of a drawing and the selections of them.

#include "query/AxisExport.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "grid/ResbufHolder.h"
#include "query/AxisExportLayers.h"
#include "query/AxisPosition.h"
#include "query/GuardedCall.h"

#include "arxbase/ArxDbgSelSet.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/HideQVOsnap.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunCad.h"
#include "vemo/QVGeoOpr.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"

#include <memory>

using namespace axisexport;

namespace {

bool isLineOrArc(const AcDbEntity* entity)
{
    return AcDbLine::cast(entity) != nullptr || AcDbArc::cast(entity) != nullptr;
}

// The filter of lines and arcs on the layers (a filter text of names).
resbuf* lineArcFilter(const CString& layers) { return acutBuildList(8, layers.GetString(), RTDXF0, L"line,arc", 0); }

} // namespace

bool CAxisExport::GetAllAxisInfo(AcDbDatabase* db, AcDbObjectIdArray& axisIds, AcDbObjectIdArray& dimIds)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!it)
        return false;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (it->getEntityId(id) != Acad::eOk || !id.isValid() || id.isErased() ||
            open.OpenEntity(entity, id, AcDb::kForRead, false, L"AxisExport", __LINE__) != Acad::eOk)
            continue;
        const CString layer = entity->layer();
        open.CloseAction();
        if (layer == kAxisLayer || layer == kAidLayer)
            axisIds.append(id);
        else if (layer == kDimLayer)
            dimIds.append(id);
    }
    return true;
}

void CAxisExport::GetAllAxisLine(AcDbObjectIdArray& ids)
{
    ids.removeAll();
    const CResbufHolder filter(lineArcFilter(AxisLayerFilter()));
    QvFun::cad::ArxDbgSelSet set;
    if (set.allSelect(filter.get()) == QvFun::cad::ArxDbgSelSet::kSelected)
        set.asArray(ids);
}

void CAxisExport::GetAllAxisLine(AcDbDatabase* db, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (it->getEntityId(id) != Acad::eOk ||
            open.OpenEntity(entity, id, AcDb::kForRead, false, L"AxisExport", __LINE__) != Acad::eOk)
            continue;
        const CString layer = entity->layer();
        if ((layer.CompareNoCase(kAxisLayer) == 0 || layer.CompareNoCase(kAidLayer) == 0) && isLineOrArc(entity))
            ids.append(id);
    }
}

int CAxisExport::GetLineType(AcDbObjectId id) { return CAxisPosition::Instance()->GetAxisLineType(id); }

int CAxisExport::IsArcAxis(AcDbObjectId id)
{
    CQVEntBase tag;
    tag.ReadAll(id);
    return tag.IsArcAxisLine() ? 1 : 0;
}

int CAxisExport::GetPoint_Around(AcGePoint3dArray& points, CString prompt)
{
    (void)points, (void)prompt;
    return RTNORM;
}

int CAxisExport::GetPoint_Select(AcGePoint3dArray& points, CString prompt)
{
    (void)points, (void)prompt;
    return RTNORM;
}

int CAxisExport::GetPoint_All(AcGePoint3dArray& points, CString prompt)
{
    CHideQVOsnap hideSnaps;
    AcDbObjectIdArray lines;
    const int status = AskAxisLines(prompt, lines);
    if (status != RTNORM)
        return status;
    for (const AcDbObjectId& id : lines)
        CQVGeoOpr::Instance()->GetIntersectPoints(id, lines, points);
    return RTNORM;
}

int CAxisExport::GetAxisByPolygen(const AcGePoint3dArray& polygon, AcDbObjectIdArray& result)
{
    const CResbufHolder filter(acutBuildList(8, QvFun::cad::EscapeFilterName(CQVAxis().GetAxisLayer()).GetString(), 0));
    QvFun::cad::ArxDbgSelSet set;
    if (set.crossingPolygonSelect(polygon, filter.get()) != QvFun::cad::ArxDbgSelSet::kSelected)
        return RTERROR;
    set.asArray(result);
    return RTNORM;
}

int CAxisExport::OneSel_Axis(AcDbObjectIdArray& ids, AcGePoint3d& pick, int& window, CString prompt)
{
    return GuardedCall(
        [&] {
            AcDbObjectIdArray collected;
            AcDbObjectId picked;
            int status = QvFun::cad::SingleSel(picked, pick, prompt);
            if (status == RTNORM) {
                collected.append(picked);
                window = 0;
            } else if (status == RTERROR) { // nothing under the pick: a window from there
                status = QvFun::cad::WOrCSel(pick, collected);
                if (status == RTCAN)
                    return RTCAN;
                window = 1;
            } else if (status != RTNONE) {
                return status == RTCAN ? RTCAN : RTERROR;
            }
            GetObjsOnLayer(collected, kAxisLayer, ids);
            GetObjsOnLayer(collected, kAidLayer, ids);
            return status;
        },
        L"\n OneSel_Axis出错", RTERROR);
}

void CAxisExport::GetObjsOnLayer(const AcDbObjectIdArray& ids, CString layer, AcDbObjectIdArray& result)
{
    for (const AcDbObjectId& id : ids) {
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (open.OpenEntity(entity, id, AcDb::kForRead, false, L"AxisExport", __LINE__) != Acad::eOk)
            continue;
        if (entity->layer() == layer && isLineOrArc(entity))
            result.append(id);
    }
}

int CAxisExport::AskAxisLines(CString prompt, AcDbObjectIdArray& lines)
{
    acutPrintf(L"%s", prompt.GetString());
    return AskSelectObjsOnLayer(prompt, AxisLayerFilter(), lines);
}

int CAxisExport::AskSelectObjsOnLayer(CString prompt, CString layers, AcDbObjectIdArray& result)
{
    return GuardedCall(
        [&] {
            result.removeAll();
            const CResbufHolder filter(lineArcFilter(layers));
            QvFun::cad::ArxDbgSelSet set;
            const QvFun::cad::ArxDbgSelSet::SelSetStatus status =
                set.userSelect(prompt.IsEmpty() ? CString(L"选择对象") : prompt, L"选择对象", filter.get());
            if (status == QvFun::cad::ArxDbgSelSet::kSelected) {
                set.asArray(result);
                return RTNORM;
            }
            if (status == QvFun::cad::ArxDbgSelSet::kNone)
                return RTNONE;
            return status == QvFun::cad::ArxDbgSelSet::kCanceled ? RTCAN : RTERROR;
        },
        L"\n AskSelectObjsOnLayer is error", RTERROR);
}
