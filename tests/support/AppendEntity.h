#pragma once
// An entity appended to a block of a database, model space mostly.

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbObject.h"

#include <gtest/gtest.h>

// The entity's new id; the entity stays open for write.
inline AcDbObjectId appendEntity(AcDbObjectId block, AcDbEntity* entity)
{
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
    record->close();
    return id;
}
