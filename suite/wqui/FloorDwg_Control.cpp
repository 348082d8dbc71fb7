#include "wqui/FloorDwg_Control.h"

#include "arxbase/QvFunDat.h"
#include "project/AccessProject_FloorTable.h"

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/doc/AcApDocument.h"
#include "arx/doc/AcApDocumentIterator.h"

#include <filesystem>

namespace {

bool SamePath(const CString& a, const CString& b)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path left = fs::weakly_canonical(fs::path(a.ToUtf8()), error);
    const fs::path right = fs::weakly_canonical(fs::path(b.ToUtf8()), error);
    return !a.IsEmpty() && left == right;
}

// The layer of that name in the target, made with the source layer's colour when missing.
bool EnsureLayer(AcDbDatabase* target, AcDbEntity* source)
{
    const CString name = source->layer();
    AcDbLayerTable* layers = nullptr;
    if (target->getLayerTable(layers, AcDb::kForWrite) != Acad::eOk)
        return false;
    bool ok = layers->has(name);
    if (!ok) {
        auto* record = new AcDbLayerTableRecord();
        record->setName(name);
        AcDbLayerTableRecord* original = nullptr;
        if (acdbOpenObject(original, source->layerId(), AcDb::kForRead) == Acad::eOk) {
            record->setColor(original->color());
            original->close();
        }
        ok = layers->add(record) == Acad::eOk;
        if (ok)
            record->close();
        else
            delete record;
    }
    layers->close();
    return ok;
}

// The source style's copy in the target, found by name or made.
AcDbObjectId EnsureDimStyle(AcDbDatabase* target, AcDbObjectId sourceStyle)
{
    AcDbDimStyleTableRecord* original = nullptr;
    if (acdbOpenObject(original, sourceStyle, AcDb::kForRead) != Acad::eOk)
        return AcDbObjectId();
    CString name;
    original->getName(name);
    AcDbObjectId id;
    AcDbDimStyleTable* styles = nullptr;
    if (target->getDimStyleTable(styles, AcDb::kForWrite) == Acad::eOk) {
        if (styles->getAt(name, id) != Acad::eOk) {
            auto* copy = AcDbDimStyleTableRecord::cast(original->clone());
            copy->setDimtxsty(target->textstyle());
            if (styles->add(id, copy) == Acad::eOk)
                copy->close();
            else
                delete copy;
        }
        styles->close();
    }
    original->close();
    return id;
}

// Copies every entity of the source block into a block of the same name
// in the target, when the target has none.
void EnsureBlock(AcDbDatabase* source, AcDbDatabase* target, const CString& name)
{
    AcDbBlockTable* targetBlocks = nullptr;
    if (target->getBlockTable(targetBlocks, AcDb::kForWrite) != Acad::eOk)
        return;
    AcDbBlockTableRecord* original = nullptr;
    AcDbBlockTable* sourceBlocks = nullptr;
    if (!targetBlocks->has(name) && source->getBlockTable(sourceBlocks, AcDb::kForRead) == Acad::eOk) {
        if (sourceBlocks->getAt(name, original, AcDb::kForRead) == Acad::eOk) {
            auto* block = new AcDbBlockTableRecord();
            block->setName(name);
            if (targetBlocks->add(block) == Acad::eOk) {
                AcDbBlockTableRecordIterator* it = nullptr;
                original->newIterator(it);
                for (; it != nullptr && !it->done(); it->step()) {
                    AcDbEntity* part = nullptr;
                    if (it->getEntity(part, AcDb::kForRead) != Acad::eOk)
                        continue;
                    auto* copy = AcDbEntity::cast(part->clone());
                    part->close();
                    if (copy != nullptr && block->appendAcDbEntity(copy) == Acad::eOk) {
                        copy->setLayer(L"0");
                        copy->close();
                    } else {
                        delete copy;
                    }
                }
                delete it;
                block->close();
            } else {
                delete block;
            }
            original->close();
        }
        sourceBlocks->close();
    }
    targetBlocks->close();
}

void RegisterApplications(AcDbDatabase* target, const AcDbEntity* entity)
{
    const AcArray<CString> apps = entity->xDataApps();
    for (int i = 0; i < apps.length(); ++i)
        QvFun::dat::RegAppName(target, apps[i]);
}

// One entity of the current drawing into the target's model space.
bool CopyEntity(AcDbObjectId id, AcDbDatabase* target, AcDbBlockTableRecord* space)
{
    AcDbEntity* original = nullptr;
    if (acdbOpenObject(original, id, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbDatabase* source = original->database();
    bool ok = EnsureLayer(target, original);
    AcDbObjectId style;
    if (auto* dimension = AcDbDimension::cast(original)) {
        style = EnsureDimStyle(target, dimension->dimensionStyle());
        for (const wchar_t* block : {L"DimJJ_Arrow_Axis", L"_ARCHTICK"})
            EnsureBlock(source, target, block);
    }
    RegisterApplications(target, original);
    const CString layer = original->layer();
    auto* copy = ok ? AcDbEntity::cast(original->clone()) : nullptr;
    original->close();
    if (copy == nullptr)
        return false;
    if (auto* dimension = AcDbDimension::cast(copy)) {
        dimension->setDimBlockId(AcDbObjectId());
        dimension->setDimensionStyle(style);
    }
    if (space->appendAcDbEntity(copy) != Acad::eOk) {
        delete copy;
        return false;
    }
    copy->setLayer(layer);
    copy->close();
    return true;
}

} // namespace

CFloorDwg_Control* CFloorDwg_Control::Instance()
{
    static CFloorDwg_Control control;
    return &control;
}

CFloorDwg_Control::~CFloorDwg_Control() = default;

AcDbDatabase* CFloorDwg_Control::OpenDocumentDatabase(int floorId)
{
    CString path;
    CAccessProject_FloorTable floors;
    if (floors.GetFloorDrawingPath(floorId, path) == 0)
        return nullptr;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step()) {
        if (SamePath(it->document()->fileName(), path))
            return it->document()->database();
    }
    return nullptr;
}

std::unique_ptr<AcDbDatabase> CFloorDwg_Control::ReadFloorDrawing(int floorId)
{
    CString path;
    CAccessProject_FloorTable floors;
    std::error_code error;
    if (floors.GetFloorDrawingPath(floorId, path) == 0 || !std::filesystem::exists(path.ToUtf8(), error))
        return nullptr;
    auto db = std::make_unique<AcDbDatabase>(true, true);
    if (db->dxfIn(path.GetString()) != Acad::eOk)
        return nullptr;
    return db;
}

AcDbDatabase* CFloorDwg_Control::TargetDatabase(int floorId)
{
    if (AcDbDatabase* open = OpenDocumentDatabase(floorId))
        return open;
    auto held = m_read.find(floorId);
    if (held != m_read.end())
        return held->second.get();
    std::unique_ptr<AcDbDatabase> db = ReadFloorDrawing(floorId);
    AcDbDatabase* target = db.get();
    if (db)
        m_read[floorId] = std::move(db);
    return target;
}

int CFloorDwg_Control::CopyGJToFloor(const AcDbObjectIdArray& ids, int floorId)
{
    AcDbDatabase* target = TargetDatabase(floorId);
    if (target == nullptr)
        return 0;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, target->modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return 0;
    int all = 1;
    for (int i = 0; i < ids.length(); ++i) {
        if (!CopyEntity(ids[i], target, space))
            all = 0;
    }
    space->close();
    return all;
}

AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase_FloorID(int floorId, int& opened)
{
    opened = 0;
    if (AcDbDatabase* open = OpenDocumentDatabase(floorId))
        return open;
    std::unique_ptr<AcDbDatabase> db;
    auto held = m_read.find(floorId);
    if (held != m_read.end()) {
        db = std::move(held->second);
        m_read.erase(held);
    } else {
        db = ReadFloorDrawing(floorId);
    }
    if (!db)
        return nullptr;
    opened = 1;
    return db.release();
}
