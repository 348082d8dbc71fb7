#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcApDocManager.h"

#include <filesystem>

int CGUtilDb::append(AcDbEntity* entity, AcDbObjectId& id)
{
    return append(acdbHostApplicationServices()->workingDatabase(), entity, id);
}

int CGUtilDb::append(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id)
{
    if (db == nullptr || entity == nullptr || entity->isDatabaseResident())
        return 0;
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return 0;
    AcDbObjectId appended;
    const Acad::ErrorStatus status = modelSpace->appendAcDbEntity(appended, entity);
    modelSpace->close();
    if (status != Acad::eOk)
        return 0;
    id = appended;
    return 1;
}

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db)
{
    if (db == nullptr)
        return nullptr;
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (modelSpace->newIterator(iterator) != Acad::eOk)
        iterator = nullptr;
    modelSpace->close();
    return iterator;
}

CString CGUtilDb::RecoveryPath(const CString& drawingName)
{
    namespace fs = std::filesystem;
    const fs::path drawing(drawingName.ToUtf8());
    std::error_code error;
    const fs::path folder = drawing.has_parent_path() ? drawing.parent_path() : fs::current_path(error);
    const fs::path stem = drawing.stem().empty() ? fs::path("Drawing") : drawing.stem();
    return CString::FromUtf8((folder / stem).string() + ".recover.dxf");
}

int CGUtilDb::SaveCurDb()
{
    AcApDocument* doc = curDoc();
    if (doc == nullptr || doc->database() == nullptr)
        return 0;
    const CString path = RecoveryPath(doc->fileName());
    return doc->database()->dxfOut(path.GetString()) == Acad::eOk ? 1 : 0;
}
