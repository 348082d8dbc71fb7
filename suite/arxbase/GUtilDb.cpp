#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHostApplicationServices.h"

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
