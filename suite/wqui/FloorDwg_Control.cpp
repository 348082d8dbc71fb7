#include "wqui/FloorDwg_Control.h"

#include "kernel/RegistOpSingle.h"
#include "project/AccessProject_FloorTable.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbIdMapping.h"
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
    if (target == nullptr || ids.isEmpty() || !ids[0].isValid())
        return 0;
    AcDbIdMapping mapping;
    const Acad::ErrorStatus status =
        ids[0].database()->wblockCloneObjects(ids, target->modelSpaceId(), mapping, AcDb::kDrcIgnore);
    CRegistOpSingle::AfterCloneToDb(mapping);
    return status == Acad::eOk ? 1 : 0;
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
