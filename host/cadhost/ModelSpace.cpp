#include "ModelSpace.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbEntity.h"
#include "arxbase/GUtilDb.h"

#include <memory>

void ModelSpace::ForEachEntity(AcDbDatabase* db, const std::function<void(AcDbEntity&)>& visit)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        visit(*entity);
        entity->close();
    }
}
