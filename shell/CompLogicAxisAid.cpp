// CCompLogicAxis: auxiliary axis lines and the grid an object lies in.

#include "shell/CompLogicAxis.h"

#include "shell/AuxiliaryGridSearch.h"

#include "drawing/QVEntBase.h"

#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"

#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"

#include <algorithm>

namespace {

const wchar_t* const kAxisLayer = L"QV_轴网";
const wchar_t* const kAuxiliaryLayer = L"QV_轴网Aid";
constexpr int kDefaultAuxiliaryColor = 8;

bool isColorIndex(int color) { return color >= 1 && color <= 255; }

bool between(double low, double value, double high) { return low <= value && value <= high; }

bool holdsPoint(const AcDbExtents& box, const AcGePoint3d& point)
{
    return between(box.minPoint().x, point.x, box.maxPoint().x) && between(box.minPoint().y, point.y, box.maxPoint().y);
}

// The auxiliary layer of the working drawing, made when it is missing.
void ensureAuxiliaryLayer(int color)
{
    AcCmColor layerColor;
    layerColor.setColorIndex(static_cast<Adesk::UInt16>(color));
    AcDbObjectId id;
    QvLayer::CreateNewLayer(acdbHostApplicationServices()->workingDatabase(), kAuxiliaryLayer, layerColor,
                            AcDbObjectId(), id, 0);
}

} // namespace

int CCompLogicAxis::AuxiliaryLineColor(bool axisLayerLocked)
{
    const int color = axisLayerLocked ? LockedColor() : ProjectAxisLayers().unlockedColor;
    return isColorIndex(color) ? color : kDefaultAuxiliaryColor;
}

void CCompLogicAxis::MakeAuxiliaryAxisLines(AcDbObjectIdArray ids)
{
    const bool relock = QvLayer::IsLayerLocked(kAxisLayer) == 1;
    const int color = AuxiliaryLineColor(relock);
    ensureAuxiliaryLayer(color);
    QvLayer::LockLayer(kAuxiliaryLayer, 0);
    CAuxiliaryGridSearch search(*this);
    for (const AcDbObjectId& id : ids) {
        CString grid;
        if (search.FindGrid(id, grid) == 0)
            continue;
        search.BeforeRetag(id);
        CQVEntBase tag;
        tag.SetXDataInfo(grid, kAuxiliaryLayer, grid);
        tag.WriteXData(id);
    }
    AcCmColor lineColor;
    lineColor.setColorIndex(static_cast<Adesk::UInt16>(color));
    for (const AcDbObjectId& id : ids)
        QvLayer::SetLayer(id, kAuxiliaryLayer, lineColor);
    QvLayer::LockLayer(kAuxiliaryLayer, relock ? 1 : 0);
    QvFun::ent::UnHighLight(ids);
}

int CCompLogicAxis::FindGridOfObject(AcDbObjectId id, CString& gridId)
{
    return CAuxiliaryGridSearch(*this).FindGrid(id, gridId);
}

int CCompLogicAxis::GetEntityExtents(AcDbObjectId id, AcDbExtents& extents)
{
    CQvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForRead, false, L"CompLogicAxis", __LINE__) != Acad::eOk)
        return 0;
    entity->getGeomExtents(extents);
    return 1;
}

int CCompLogicAxis::GetIdsExtents(const AcDbObjectIdArray& ids, AcDbExtents& extents)
{
    bool any = false;
    for (const AcDbObjectId& id : ids) {
        AcDbExtents box;
        if (GetEntityExtents(id, box) == 0)
            continue;
        if (any)
            ExtendExtents(extents, box);
        else
            extents = box;
        any = true;
    }
    return any ? 1 : 0;
}

void CCompLogicAxis::ExtendExtents(AcDbExtents& box, const AcDbExtents& more)
{
    const AcGePoint3d low(std::min(box.minPoint().x, more.minPoint().x), std::min(box.minPoint().y, more.minPoint().y),
                          0.0);
    const AcGePoint3d high(std::max(box.maxPoint().x, more.maxPoint().x), std::max(box.maxPoint().y, more.maxPoint().y),
                           0.0);
    box.set(low, high);
}

int CCompLogicAxis::ExtentsHoldCorner(const AcDbExtents& grid, const AcDbExtents& object)
{
    return holdsPoint(grid, object.maxPoint()) || holdsPoint(grid, object.minPoint()) ? 1 : 0;
}
