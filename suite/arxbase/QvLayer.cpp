#include "arxbase/QvLayer.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arxbase/GUtilDb.h"

#include <functional>
#include <memory>

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

Acad::ErrorStatus style(AcDbLayerTableRecord* layer, const AcCmColor& color, AcDbObjectId linetypeId)
{
    Acad::ErrorStatus status = layer->setColor(color);
    if (status == Acad::eOk && !linetypeId.isNull())
        status = layer->setLinetypeObjectId(linetypeId);
    return status;
}

int updateLayer(AcDbObjectId id, const AcCmColor& color, AcDbObjectId linetypeId)
{
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const Acad::ErrorStatus status = style(layer, color, linetypeId);
    layer->close();
    return status == Acad::eOk ? 1 : 0;
}

int addLayer(AcDbLayerTable* table, const CString& name, const AcCmColor& color, AcDbObjectId linetypeId,
             AcDbObjectId& id)
{
    auto* layer = new AcDbLayerTableRecord();
    Acad::ErrorStatus status = layer->setName(name);
    if (status == Acad::eOk)
        status = style(layer, color, linetypeId);
    AcDbObjectId added;
    if (status == Acad::eOk)
        status = table->add(added, layer);
    if (status != Acad::eOk) {
        delete layer;
        return 0;
    }
    layer->close();
    id = added;
    return 1;
}

// Opens the named layer of the database for write and hands it to the change.
int changeLayer(AcDbDatabase* db, const CString& name,
                const std::function<Acad::ErrorStatus(AcDbLayerTableRecord*)>& change)
{
    AcDbLayerTableRecord* layer = nullptr;
    const AcDbObjectId id = QvLayer::GetLayerId(db, name);
    if (id.isNull() || acdbOpenObject(layer, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const Acad::ErrorStatus status = change(layer);
    layer->close();
    return status == Acad::eOk ? 1 : 0;
}

// Puts the entity on the layer of its own database and, with a colour, gives it the colour; one open.
int changeEntityLayer(AcDbObjectId entityId, const CString& layerName, const AcCmColor* color)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, entityId, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const AcDbObjectId layerId = QvLayer::GetLayerId(entity->database(), layerName);
    Acad::ErrorStatus status = layerId.isNull() ? Acad::eKeyNotFound : entity->setLayer(layerId);
    if (status == Acad::eOk && color != nullptr)
        status = entity->setColor(*color);
    entity->close();
    return status == Acad::eOk ? 1 : 0;
}

int& unlockRefused()
{
    static int refused = 0;
    return refused;
}

int lock(AcDbDatabase* db, const CString& name, int state)
{
    return changeLayer(db, name, [state](AcDbLayerTableRecord* layer) {
        const bool locked = state == -1 ? !layer->isLocked() : state != 0;
        if (!locked && layer->isLocked() && unlockRefused() != 0)
            return Acad::eNotApplicable;
        layer->setIsLocked(locked);
        return Acad::eOk;
    });
}

} // namespace

namespace QvLayer {

int SetLayer(AcDbObjectId entityId, const CString& layerName)
{
    return changeEntityLayer(entityId, layerName, nullptr);
}

int SetLayer(AcDbObjectId entityId, const CString& layerName, const AcCmColor& color)
{
    return changeEntityLayer(entityId, layerName, &color);
}

AcDbObjectId GetLayerId(AcDbDatabase* db, const CString& layerName)
{
    AcDbObjectId id;
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return id;
    if (table->getAt(layerName, id) != Acad::eOk)
        id.setNull();
    table->close();
    return id;
}

int CreateNewLayer(AcDbDatabase* db, const CString& layerName, const AcCmColor& color, AcDbObjectId linetypeId,
                   AcDbObjectId& id, int updateExisting)
{
    AcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbObjectId existing;
    if (table->getAt(layerName, existing) == Acad::eOk) {
        table->close();
        id = existing;
        return updateExisting == 0 ? 1 : updateLayer(existing, color, linetypeId);
    }
    int made = 0;
    if (table->upgradeOpen() == Acad::eOk)
        made = addLayer(table, layerName, color, linetypeId, id);
    table->close();
    return made;
}

int IsLayerLocked(const CString& layerName) { return IsLayerLocked(working(), layerName); }

int IsLayerLocked(AcDbDatabase* db, const CString& layerName)
{
    AcDbLayerTableRecord* layer = nullptr;
    const AcDbObjectId id = GetLayerId(db, layerName);
    if (id.isNull() || acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int locked = layer->isLocked() ? 1 : 0;
    layer->close();
    return locked;
}

void SetUnlockRefused(int refused) { unlockRefused() = refused; }

int LockLayer(const CString& layerName, int state) { return lock(working(), layerName, state); }

int LockLayer(AcDbDatabase* db, const CStringArray& layerNames, int state)
{
    int all = 1;
    for (int i = 0; i < layerNames.GetSize(); ++i)
        all &= lock(db, layerNames[i], state);
    return all;
}

int SetLayerColor(const CString& layerName, const AcCmColor& color)
{
    return SetLayerColor(working(), layerName, color);
}

int SetLayerColor(AcDbDatabase* db, const CString& layerName, const AcCmColor& color)
{
    return changeLayer(db, layerName, [&color](AcDbLayerTableRecord* layer) { return layer->setColor(color); });
}

int SetCurLayer(const CString& layerName) { return SetCurLayer(working(), layerName); }

int SetCurLayer(AcDbDatabase* db, const CString& layerName)
{
    const AcDbObjectId id = GetLayerId(db, layerName);
    return !id.isNull() && db->setClayer(id) == Acad::eOk ? 1 : 0;
}

int GetObjectsOnLayer(const CString& layerName, AcDbObjectIdArray& ids)
{
    CStringArray names;
    names.Add(layerName);
    return GetObjectsOnLayer(names, working(), ids);
}

int GetObjectsOnLayer(const CStringArray& layerNames, AcDbDatabase* db, AcDbObjectIdArray& ids)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!it)
        return 0;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        const CString layer = entity->layer();
        const AcDbObjectId id = entity->objectId();
        entity->close();
        for (int i = 0; i < layerNames.GetSize(); ++i) {
            if (layer.CompareNoCase(layerNames[i]) == 0) {
                ids.append(id);
                break;
            }
        }
    }
    return 1;
}

int GetEntLayer(AcDbObjectId id, CString& name)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    name = entity->layer();
    entity->close();
    return 1;
}

} // namespace QvLayer
