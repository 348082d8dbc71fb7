// CCompLogicAxis: the lock and the colours of the axis layers.

#include "shell/CompLogicAxis.h"

#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/ResbufHolder.h"

#include "arxbase/ArxDbgSelSet.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "project/AccessProject_LayerInfoTable.h"
#include "project/AccessProject_ProjectInfoTable.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdDisplay.h"
#include "win/Crt.h"

#include <cwctype>

namespace {

const wchar_t* const kFixedAxisLayers[] = {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"};

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

bool isColorIndex(int color) { return color >= 1 && color <= 255; }

AcCmColor colorOf(int index)
{
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(index));
    return color;
}

// The colour text read as the C library reads it; 0 when it starts with no
// number at all.
int colorFromText(const CString& text)
{
    CString rest = text;
    rest.TrimLeft();
    if (!rest.IsEmpty() && (rest[0] == L'+' || rest[0] == L'-'))
        rest = rest.Mid(1);
    if (rest.IsEmpty() || !std::iswdigit(static_cast<wint_t>(rest[0])))
        return 0;
    return _wtoi(text.GetString());
}

} // namespace

CCompLogicAxis::AxisLayers CCompLogicAxis::ProjectAxisLayers()
{
    AxisLayers layers;
    CString base, lineType;
    int lineWeight = 0, plottable = 0;
    CAccessProject_LayerInfoTable().GetLayerInfo(1001, base, layers.unlockedColor, lineWeight, lineType, plottable,
                                                 CAccessProject_LayerInfoTable::kWholeProject);
    layers.names.Add(base);
    layers.names.Add(base + L"dim");
    layers.names.Add(base + L"Aid");
    return layers;
}

int CCompLogicAxis::LockedColor()
{
    CString text;
    if (CAccessProject_ProjectInfoTable().GetColorOfAxis(text) == 0)
        return 0;
    return colorFromText(text);
}

void CCompLogicAxis::ColorLayers(AcDbDatabase* db, const CStringArray& names, int color)
{
    if (!isColorIndex(color))
        return;
    for (int i = 0; i < names.GetSize(); ++i)
        QvLayer::SetLayerColor(db, names[i], colorOf(color));
}

void CCompLogicAxis::FlipLocks(const CStringArray& names)
{
    for (int i = 0; i < names.GetSize(); ++i)
        QvLayer::LockLayer(names[i], -1);
}

void CCompLogicAxis::LockAxisLayers(int lock)
{
    const AxisLayers layers = ProjectAxisLayers();
    if (lock != 0) {
        ColorLayers(working(), layers.names, LockedColor());
        for (int i = 0; i < layers.names.GetSize(); ++i)
            QvLayer::LockLayer(layers.names[i], 1);
    } else {
        for (int i = 0; i < layers.names.GetSize(); ++i)
            QvLayer::LockLayer(layers.names[i], 0);
        ColorLayers(working(), layers.names, layers.unlockedColor);
    }
    AcDbObjectIdArray ids;
    QvLayer::GetObjectsOnLayer(layers.names, working(), ids);
    if (!ids.isEmpty())
        acdbQueueForRegen(&ids[0], static_cast<Adesk::UInt32>(ids.length()));
    QvFun::RefreshDisplay();
    QvLayer::SetCurLayer(L"0");
}

void CCompLogicAxis::LockAxisLayersInDatabase(AcDbDatabase* db, int lock)
{
    if (db == nullptr)
        return;
    const AxisLayers layers = ProjectAxisLayers();
    if (lock != 0) {
        ColorLayers(db, layers.names, LockedColor());
        QvLayer::LockLayer(db, layers.names, 1);
    } else {
        QvLayer::LockLayer(db, layers.names, 0);
        ColorLayers(db, layers.names, layers.unlockedColor);
    }
    if (db != working())
        return;
    AcDbObjectIdArray ids;
    QvLayer::GetObjectsOnLayer(layers.names, db, ids);
    for (const AcDbObjectId& id : ids) {
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (open.OpenEntity(entity, id, AcDb::kForWrite, false, L"CompLogicAxis", __LINE__) == Acad::eOk)
            entity->recordGraphicsModified();
    }
    QvLayer::SetCurLayer(db, L"0");
}

void CCompLogicAxis::LockAxisLayersWithAxisColor(AcDbDatabase* db)
{
    const int color = LockedColor();
    for (const wchar_t* name : kFixedAxisLayers)
        SetLayerLockAndColor(db, name, true, color);
}

int CCompLogicAxis::SetLayerLockAndColor(AcDbDatabase* db, const CString& layer, bool lock, int color)
{
    if (db == nullptr) {
        acedAlert(L"No database!");
        return 0;
    }
    TQvAcDbOpenAcTion<AcDbLayerTable> openTable;
    AcDbLayerTable* table = nullptr;
    if (openTable.OpenObject(table, db->layerTableId(), AcDb::kForRead, false, L"CompLogicAxis", __LINE__) != Acad::eOk)
        return 0;
    AcDbObjectId recordId;
    TQvAcDbOpenAcTion<AcDbLayerTableRecord> openRecord;
    AcDbLayerTableRecord* record = nullptr;
    if (table->getAt(layer, recordId) != Acad::eOk ||
        openRecord.OpenObject(record, recordId, AcDb::kForWrite, false, L"CompLogicAxis", __LINE__) != Acad::eOk)
        return 0;
    record->setIsLocked(lock);
    if (isColorIndex(color))
        record->setColor(colorOf(color));
    return 1;
}

void CCompLogicAxis::ToggleAxisLock()
{
    const AxisLayers layers = ProjectAxisLayers();
    if (QvLayer::IsLayerLocked(layers.names[0]) == 1) {
        FlipLocks(layers.names);
        ColorLayers(working(), layers.names, layers.unlockedColor);
        RedrawDimensionsOnLayer(L"QV_轴网Aid");
        RedrawDimensionsOnLayer(L"QV_轴网dim");
    } else {
        ColorLayers(working(), layers.names, LockedColor());
        RedrawDimensionsOnLayer(L"QV_轴网Aid");
        RedrawDimensionsOnLayer(L"QV_轴网dim");
        FlipLocks(layers.names);
    }
    if (AcApDocument* doc = curDoc())
        doc->transactionManager()->flushGraphics();
    acedUpdateDisplay();
    QvLayer::SetCurLayer(L"0");
}

void CCompLogicAxis::RedrawDimensionsOnLayer(const CString& layer)
{
    if (QvLayer::IsLayerLocked(layer) == 1)
        return;
    const CResbufHolder filter(acutBuildList(8, QvFun::cad::EscapeFilterName(layer).GetString(), 0));
    QvFun::cad::ArxDbgSelSet set;
    set.allSelect(filter.get());
    AcDbObjectIdArray ids;
    set.asArray(ids);
    for (const AcDbObjectId& id : ids) {
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (open.OpenEntity(entity, id, AcDb::kForRead, false, L"CompLogicAxis", __LINE__) != Acad::eOk)
            continue;
        if (AcDbDimension::cast(entity) != nullptr && entity->upgradeOpen() == Acad::eOk)
            entity->recordGraphicsModified();
    }
}
