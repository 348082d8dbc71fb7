#include "arx/dxf/DxfDatabaseAccess.h"

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/AcDbStub.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/dxf/DxfOpenForRead.h"

#include <utility>

Acad::ErrorStatus DxfDatabaseAccess::addRecord(AcDbSymbolTable* table, AcDbSymbolTableRecord* record,
                                               const AcDbHandle& handle, AcDbObjectId& id)
{
    if (!table->acceptsRecord(record))
        return Acad::eWrongObjectType;
    const CString& name = record->name();
    if (!DxfFieldReader::IsReadableName(name))
        return Acad::eInvalidSymbolTableName;
    if (table->m_index.count(AcDbSymbolTable::folded(name).str()) > 0)
        return Acad::eDuplicateRecordName;
    const Acad::ErrorStatus status = table->database()->addObject(id, record, table->objectId(), false, &handle);
    if (status != Acad::eOk)
        return status;
    table->m_records.push_back(id);
    table->m_index[AcDbSymbolTable::folded(name).str()] = id;
    return Acad::eOk;
}

Acad::ErrorStatus DxfDatabaseAccess::appendEntity(AcDbBlockTableRecord* block, AcDbEntity* entity,
                                                  const AcDbHandle& handle, AcDbObjectId& id)
{
    const Acad::ErrorStatus status = block->database()->addObject(id, entity, block->objectId(), false, &handle);
    if (status == Acad::eOk)
        block->m_entities.push_back(id);
    return status;
}

Acad::ErrorStatus DxfDatabaseAccess::setXData(AcDbObject* object, ResItemList& items)
{
    return object->takeXData(items);
}

const SharedResItems& DxfDatabaseAccess::xdataOf(const AcDbObject* object) { return object->m_xdata; }

namespace {

AcDbObjectId recordOf(AcDbObjectId tableId, const wchar_t* name)
{
    DxfOpenForRead<AcDbSymbolTable> table(tableId);
    AcDbObjectId id;
    if (table.get() == nullptr || table->getAt(name, id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

} // namespace

bool DxfDatabaseAccess::adoptStandardIds(AcDbDatabase* db, CString& missing)
{
    struct Standard {
        AcDbObjectId* id;
        AcDbObjectId table;
        const wchar_t* name;
    };
    const Standard standards[] = {
        {&db->m_modelSpaceId, db->blockTableId(), L"*Model_Space"},
        {&db->m_paperSpaceId, db->blockTableId(), L"*Paper_Space"},
        {&db->m_byBlockLinetype, db->linetypeTableId(), L"ByBlock"},
        {&db->m_byLayerLinetype, db->linetypeTableId(), L"ByLayer"},
        {&db->m_continuousLinetype, db->linetypeTableId(), L"Continuous"},
    };
    for (const Standard& s : standards) {
        *s.id = recordOf(s.table, s.name);
        if (s.id->isNull()) {
            missing = s.name;
            return false;
        }
    }
    return true;
}

void DxfDatabaseAccess::setCurrentIds(AcDbDatabase* db, AcDbObjectId layer, AcDbObjectId linetype,
                                      AcDbObjectId textStyle, AcDbObjectId dimStyle)
{
    db->m_clayer = layer;
    db->m_celtype = linetype;
    db->m_textstyle = textStyle;
    db->m_dimstyle = dimStyle;
}

DxfDatabaseAccess::BlockFrame DxfDatabaseAccess::blockFrame(const AcDbBlockTableRecord* block)
{
    return BlockFrame{block->m_beginHandle, block->m_endHandle, block->m_blockFlags};
}

void DxfDatabaseAccess::setBlockFrame(AcDbBlockTableRecord* block, const BlockFrame& frame)
{
    block->m_beginHandle = frame.begin;
    block->m_endHandle = frame.end;
    block->m_blockFlags = frame.flags & ~1; // anonymity follows the name
}

double DxfDatabaseAccess::creationDate(const AcDbDatabase* database) { return database->m_created; }

const DxfHeaderVariables& DxfDatabaseAccess::headerVariables(const AcDbDatabase* database)
{
    return database->m_dxfHeader;
}

void DxfDatabaseAccess::setHeaderVariables(AcDbDatabase* database, DxfHeaderVariables variables)
{
    database->m_dxfHeader = std::move(variables);
}

void DxfDatabaseAccess::swapContents(AcDbDatabase& a, AcDbDatabase& b)
{
    std::swap(a.m_objects, b.m_objects);
    std::swap(a.m_handseed, b.m_handseed);
    for (int i = 0; i < AcDbDatabase::kTableCount; ++i)
        std::swap(a.m_tableIds[i], b.m_tableIds[i]);
    std::swap(a.m_namedObjectsDictId, b.m_namedObjectsDictId);
    std::swap(a.m_modelSpaceId, b.m_modelSpaceId);
    std::swap(a.m_paperSpaceId, b.m_paperSpaceId);
    std::swap(a.m_clayer, b.m_clayer);
    std::swap(a.m_celtype, b.m_celtype);
    std::swap(a.m_textstyle, b.m_textstyle);
    std::swap(a.m_dimstyle, b.m_dimstyle);
    std::swap(a.m_byLayerLinetype, b.m_byLayerLinetype);
    std::swap(a.m_byBlockLinetype, b.m_byBlockLinetype);
    std::swap(a.m_continuousLinetype, b.m_continuousLinetype);
    std::swap(a.m_dxfHeader, b.m_dxfHeader);
    std::swap(a.m_created, b.m_created);
    a.m_regenQueue.removeAll();
    b.m_regenQueue.removeAll();
    for (AcDbDatabase* db : {&a, &b}) {
        db->m_objects.forEach([db](AcDbStub* stub) {
            stub->database = db;
            if (stub->object != nullptr)
                stub->object->m_database = db;
        });
    }
}
