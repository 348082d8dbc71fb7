#include "arx/db/CloneReferences.h"

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbRegAppTableRecord.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/IdTranslatingFiler.h"
#include "arx/db/ResBuf.h"

#include <vector>

namespace {

AcDbDatabase* destOf(const AcDbIdMapping& mapping)
{
    AcDbDatabase* db = nullptr;
    mapping.destDb(db);
    return db;
}

AcDbDatabase* origOf(const AcDbIdMapping& mapping)
{
    AcDbDatabase* db = nullptr;
    mapping.origDb(db);
    return db;
}

bool isRecord(AcDbObjectId id)
{
    const AcRxClass* type = id.isValid() ? id.objectClass() : nullptr;
    return type != nullptr && type->isDerivedFrom(AcDbSymbolTableRecord::desc());
}

// The id the mapping gives, or null.
AcDbObjectId mapped(const AcDbIdMapping& mapping, AcDbObjectId id)
{
    AcDbIdPair pair(id, AcDbObjectId(), false);
    return mapping.compute(pair) ? pair.value() : AcDbObjectId();
}

// The destination's table of the same kind as the source table.
AcDbObjectId tableLike(AcDbObjectId sourceTable, AcDbDatabase* dest)
{
    const AcDbObjectId tables[] = {dest->blockTableId(),     dest->layerTableId(),    dest->linetypeTableId(),
                                   dest->textStyleTableId(), dest->dimStyleTableId(), dest->regAppTableId(),
                                   dest->viewportTableId(),  dest->viewTableId(),     dest->UCSTableId()};
    for (const AcDbObjectId table : tables) {
        if (table.objectClass() == sourceTable.objectClass())
            return table;
    }
    return AcDbObjectId();
}

// The same block of the destination for the spaces, which are never cloned.
AcDbObjectId spaceIn(AcDbObjectId source, AcDbDatabase* dest)
{
    AcDbDatabase* orig = source.database();
    if (source == orig->modelSpaceId())
        return dest->modelSpaceId();
    if (source == orig->paperSpaceId())
        return dest->paperSpaceId();
    return AcDbObjectId();
}

// The arrow blocks a style or a dimension's overrides name by name only.
template <class Holder>
void addArrowBlockNames(const Holder* holder, std::vector<CString>& names)
{
    for (const CString& name :
         {holder->dimblkName(), holder->dimblk1Name(), holder->dimblk2Name(), holder->dimldrblkName()}) {
        if (!name.IsEmpty())
            names.push_back(name);
    }
}

std::vector<CString> arrowBlockNames(const AcDbObject* object)
{
    std::vector<CString> names;
    if (const auto* style = AcDbDimStyleTableRecord::cast(object))
        addArrowBlockNames(style, names);
    else if (const auto* dimension = AcDbDimension::cast(object))
        addArrowBlockNames(dimension, names);
    return names;
}

AcDbObject* copyOf(const AcDbObject* source)
{
    auto* copy = AcDbObject::cast(source->isA()->create());
    if (copy != nullptr && copy->copyFrom(source) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus addRecord(AcDbObjectId tableId, AcDbSymbolTableRecord* record, AcDbObjectId& id)
{
    AcDbSymbolTable* table = nullptr;
    Acad::ErrorStatus status = acdbOpenObject(table, tableId, AcDb::kForWrite);
    if (status != Acad::eOk)
        return status;
    status = table->add(id, record);
    if (status == Acad::eOk)
        record->close();
    table->close();
    return status;
}

} // namespace

Acad::ErrorStatus CloneReferences::prepareForOtherDatabase(AcDbObject* clone, AcDbIdMapping& mapping)
{
    const Acad::ErrorStatus status = cloneReferencedRecords(clone, mapping);
    if (status != Acad::eOk || AcDbEntity::cast(clone) == nullptr)
        return status;
    return translate(clone, mapping, false);
}

Acad::ErrorStatus CloneReferences::cloneReferencedRecords(AcDbObject* clone, AcDbIdMapping& mapping)
{
    AcDbDatabase* orig = origOf(mapping);
    std::vector<AcDbObjectId> records;
    IdTranslatingFiler filer(AcDb::kIdFiler, [&](AcDbObjectId id, IdTranslatingFiler::Kind kind) {
        if (kind == IdTranslatingFiler::Kind::kHardPointer && isRecord(id) && id.database() == orig)
            records.push_back(id);
        return id;
    });
    const Acad::ErrorStatus status = clone->dwgOutFields(&filer);
    if (status != Acad::eOk)
        return status;
    for (const CString& name : arrowBlockNames(clone)) {
        const AcDbObject::InternalRead internal;
        AcDbObjectId block;
        if (AcDbBlockTable::cast(orig->objectAt(orig->blockTableId()))->getAt(name, block) == Acad::eOk)
            records.push_back(block);
    }
    for (const AcDbObjectId record : records)
        cloneRecord(record, mapping);
    return registerApplications(clone, mapping);
}

AcDbObjectId CloneReferences::cloneRecord(AcDbObjectId source, AcDbIdMapping& mapping)
{
    AcDbIdPair pair(source, AcDbObjectId(), false);
    if (mapping.compute(pair))
        return pair.value(); // null while the record is being cloned
    AcDbDatabase* dest = destOf(mapping);
    const AcDbObjectId space = spaceIn(source, dest);
    if (!space.isNull()) {
        mapping.assign(AcDbIdPair(source, space, false));
        return space;
    }
    const AcDbObject::InternalRead internal;
    const auto* record = AcDbSymbolTableRecord::cast(source.database()->objectAt(source));
    const AcDbObjectId tableId = record != nullptr ? tableLike(record->ownerId(), dest) : AcDbObjectId();
    if (tableId.isNull())
        return AcDbObjectId();
    CString name;
    record->getName(name);
    const bool anonymous = name.GetLength() > 0 && name[0] == L'*';
    AcDbObjectId existing;
    if (!anonymous && AcDbSymbolTable::cast(dest->objectAt(tableId))->getAt(name, existing) == Acad::eOk &&
        mapping.duplicateRecordCloning() != AcDb::kDrcReplace) {
        mapping.assign(AcDbIdPair(source, existing, false));
        return existing;
    }
    auto* copy = AcDbSymbolTableRecord::cast(copyOf(record));
    if (copy == nullptr)
        return AcDbObjectId();
    mapping.assign(AcDbIdPair(source, AcDbObjectId(), false)); // in progress: references back stay as they are
    cloneReferencedRecords(copy, mapping);
    translate(copy, mapping, false);
    if (!existing.isNull()) {
        AcDbObject* target = nullptr;
        if (acdbOpenObject(target, existing, AcDb::kForWrite) == Acad::eOk) {
            const bool replaced = target->copyFrom(copy) == Acad::eOk;
            target->close();
            delete copy;
            mapping.assign(AcDbIdPair(source, existing, replaced));
            return existing;
        }
        delete copy;
        mapping.assign(AcDbIdPair(source, existing, false));
        return existing;
    }
    if (anonymous)
        copy->setName(name.Left(2)); // the table numbers "*D", "*U" anew
    AcDbObjectId id;
    if (addRecord(tableId, copy, id) != Acad::eOk) {
        delete copy;
        return AcDbObjectId();
    }
    mapping.assign(AcDbIdPair(source, id, true));
    if (AcDbBlockTableRecord::cast(copy) != nullptr)
        cloneBlockEntities(source, id, mapping);
    return id;
}

Acad::ErrorStatus CloneReferences::cloneBlockEntities(AcDbObjectId sourceBlock, AcDbObjectId destBlock,
                                                      AcDbIdMapping& mapping)
{
    AcDbBlockTableRecord* block = nullptr;
    Acad::ErrorStatus status = acdbOpenObject(block, destBlock, AcDb::kForWrite);
    if (status != Acad::eOk)
        return status;
    AcDbObjectIdArray parts;
    {
        const AcDbObject::InternalRead internal;
        AcDbBlockTableRecordIterator* it = nullptr;
        AcDbBlockTableRecord::cast(sourceBlock.database()->objectAt(sourceBlock))->newIterator(it);
        for (; it != nullptr && !it->done(); it->step()) {
            AcDbObjectId id;
            it->getEntityId(id);
            parts.append(id);
        }
        delete it;
    }
    for (int i = 0; i < parts.length(); ++i) {
        AcDbObject* part = nullptr;
        if (acdbOpenObject(part, parts[i], AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbObject* clone = nullptr;
        if (part->wblockClone(block, clone, mapping, false) != Acad::eOk)
            status = Acad::eNotApplicable;
        part->close();
        if (clone != nullptr)
            clone->close();
    }
    block->close();
    return status;
}

Acad::ErrorStatus CloneReferences::registerApplications(const AcDbObject* clone, AcDbIdMapping& mapping)
{
    AcDbDatabase* orig = origOf(mapping);
    AcDbDatabase* dest = destOf(mapping);
    const AcArray<CString> apps = clone->xDataApps();
    for (int i = 0; i < apps.length(); ++i) {
        const AcDbObject::InternalRead internal;
        if (AcDbRegAppTable::cast(dest->objectAt(dest->regAppTableId()))->has(apps[i]))
            continue;
        AcDbObjectId source;
        if (AcDbRegAppTable::cast(orig->objectAt(orig->regAppTableId()))->getAt(apps[i], source) == Acad::eOk &&
            !cloneRecord(source, mapping).isNull())
            continue;
        auto* app = new AcDbRegAppTableRecord();
        app->setName(apps[i]);
        AcDbObjectId id;
        if (addRecord(dest->regAppTableId(), app, id) != Acad::eOk) {
            delete app;
            return Acad::eRegappIdNotFound;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus CloneReferences::translate(AcDbObject* clone, const AcDbIdMapping& mapping, bool nullUnmapped)
{
    AcDbDatabase* orig = origOf(mapping);
    const bool intoOther = orig != destOf(mapping);
    IdTranslatingFiler filer(AcDb::kIdXlateFiler, [&](AcDbObjectId id, IdTranslatingFiler::Kind) {
        if (id.isNull())
            return id;
        const AcDbObjectId value = mapped(mapping, id);
        if (!value.isNull())
            return value;
        if (nullUnmapped && intoOther && (!id.isValid() || id.database() == orig))
            return AcDbObjectId();
        return id;
    });
    Acad::ErrorStatus status = clone->dwgOutFields(&filer);
    if (status != Acad::eOk)
        return status;
    filer.rewind();
    status = clone->dwgInFields(&filer);
    if (status != Acad::eOk)
        return status;
    translateXDataHandles(clone, mapping);
    return Acad::eOk;
}

void CloneReferences::translateXDataHandles(AcDbObject* clone, const AcDbIdMapping& mapping)
{
    AcDbDatabase* orig = origOf(mapping);
    if (clone->xDataApps().isEmpty() || orig == nullptr)
        return;
    resbuf* chain = clone->xData();
    bool changed = false;
    for (resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype != AcDb::kDxfXdHandle || rb->resval.rstring == nullptr)
            continue;
        AcDbObjectId target;
        if (orig->getAcDbObjectId(target, false, AcDbHandle(rb->resval.rstring)) != Acad::eOk)
            continue;
        const AcDbObjectId value = mapped(mapping, target);
        if (value.isNull() || value == target)
            continue;
        acutDelString(rb->resval.rstring);
        acutNewString(value.handle().asText().GetString(), rb->resval.rstring);
        changed = true;
    }
    if (changed)
        clone->setXData(chain);
    acutRelRb(chain);
}

Acad::ErrorStatus CloneReferences::addToOwner(AcDbObject* owner, AcDbObject* clone, AcDbObjectId& id)
{
    if (auto* block = AcDbBlockTableRecord::cast(owner)) {
        auto* entity = AcDbEntity::cast(clone);
        return entity != nullptr ? block->appendAcDbEntity(id, entity) : Acad::eWrongObjectType;
    }
    if (auto* table = AcDbSymbolTable::cast(owner)) {
        auto* record = AcDbSymbolTableRecord::cast(clone);
        return record != nullptr ? table->add(id, record) : Acad::eWrongObjectType;
    }
    const Acad::ErrorStatus status = owner->database()->addAcDbObject(id, clone);
    if (status == Acad::eOk)
        clone->setOwnerId(owner->objectId());
    return status;
}
