#include "arx/db/AcDbDatabase.h"

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDatabaseReactor.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbStub.h"
#include "arx/db/AcDbTextStyleTable.h"
#include "arx/db/AcDbUCSTable.h"
#include "arx/db/AcDbViewTable.h"
#include "arx/db/AcDbViewportTable.h"
#include "arx/db/CloneObjects.h"

#include <algorithm>
#include <ctime>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

namespace {

// The local time as a Julian date, as drawings keep their time stamps.
double julianNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    constexpr double kUnixEpoch = 2440587.5;
    return kUnixEpoch + static_cast<double>(now + local.tm_gmtoff) / 86400.0;
}

} // namespace

AcDbDatabase::AcDbDatabase(bool buildDefault, bool noDocument)
{
    (void)noDocument;
    addTables();
    if (buildDefault) {
        buildDefaultDrawing();
        m_created = julianNow();
    }
}

AcDbDatabase::~AcDbDatabase()
{
    m_destroying = true;
    for (AcDbDatabaseReactor* reactor : std::vector<AcDbDatabaseReactor*>(m_reactors))
        reactor->goodbye(this);
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_objects.forEachDescending([](AcDbStub* stub) {
        delete stub->object;
        stub->release();
    });
}

void AcDbDatabase::addTables()
{
    AcDbSymbolTable* tables[kTableCount] = {
        new AcDbBlockTable(),     new AcDbLayerTable(),    new AcDbLinetypeTable(),
        new AcDbTextStyleTable(), new AcDbDimStyleTable(), new AcDbRegAppTable(),
        new AcDbViewportTable(),  new AcDbViewTable(),     new AcDbUCSTable(),
    };
    auto* root = new AcDbDictionary();
    addObject(m_namedObjectsDictId, root, AcDbObjectId(), false, nullptr);
    root->close();
    for (int i = 0; i < kTableCount; ++i) {
        addObject(m_tableIds[i], tables[i], AcDbObjectId(), false, nullptr);
        tables[i]->close();
    }
}

AcDbObjectId AcDbDatabase::addRecord(TableIndex table, AcDbObject* record)
{
    AcDbSymbolTable* owner = AcDbSymbolTable::cast(objectAt(m_tableIds[table]));
    AcDbObjectId id;
    auto* symbol = static_cast<AcDbSymbolTableRecord*>(record);
    if (owner == nullptr || owner->insert(id, symbol) != Acad::eOk) {
        delete record;
        return AcDbObjectId();
    }
    record->close();
    return id;
}

namespace {

AcDbSymbolTableRecord* named(AcDbSymbolTableRecord* record, const wchar_t* name)
{
    record->setName(name);
    return record;
}

AcDbLinetypeTableRecord* linetype(const wchar_t* name, const wchar_t* comments)
{
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    record->setComments(comments);
    return record;
}

} // namespace

void AcDbDatabase::buildDefaultDrawing()
{
    m_modelSpaceId = addRecord(kBlock, named(new AcDbBlockTableRecord(), L"*Model_Space"));
    m_paperSpaceId = addRecord(kBlock, named(new AcDbBlockTableRecord(), L"*Paper_Space"));
    m_byBlockLinetype = addRecord(kLinetype, linetype(L"ByBlock", L""));
    m_byLayerLinetype = addRecord(kLinetype, linetype(L"ByLayer", L""));
    m_continuousLinetype = addRecord(kLinetype, linetype(L"Continuous", L"Solid line"));
    auto* layer0 = new AcDbLayerTableRecord();
    layer0->setName(L"0");
    AcCmColor white;
    white.setColorIndex(7);
    layer0->setColor(white);
    layer0->setLinetypeObjectId(m_continuousLinetype);
    m_clayer = addRecord(kLayer, layer0);
    m_textstyle = addRecord(kTextStyle, named(new AcDbTextStyleTableRecord(), L"Standard"));
    auto* standardDim = new AcDbDimStyleTableRecord();
    standardDim->setName(L"Standard");
    standardDim->setDimtxsty(m_textstyle);
    m_dimstyle = addRecord(kDimStyle, standardDim);
    addRecord(kRegApp, named(new AcDbRegAppTableRecord(), L"ACAD"));
    addRecord(kViewport, named(new AcDbViewportTableRecord(), L"*Active"));
    m_celtype = m_byLayerLinetype;

    AcDbDictionary* root = nullptr;
    if (getNamedObjectsDictionary(root, AcDb::kForWrite) != Acad::eOk)
        return;
    for (const wchar_t* key : {L"ACAD_GROUP", L"ACAD_LAYOUT"}) {
        AcDbObjectId id;
        auto* dictionary = new AcDbDictionary();
        if (root->setAt(key, dictionary, id) == Acad::eOk)
            dictionary->close();
        else
            delete dictionary;
    }
    root->close();
}

namespace {

template <class T>
Acad::ErrorStatus openAs(AcDbObjectId id, T*& object, AcDb::OpenMode mode)
{
    return acdbOpenObject(object, id, mode);
}

} // namespace

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kBlock], table, mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kLayer], table, mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kLinetype], table, mode);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kTextStyle], table, mode);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kDimStyle], table, mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kRegApp], table, mode);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode)
{
    return openAs(m_tableIds[kViewport], table, mode);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode)
{
    return openAs(m_namedObjectsDictId, dictionary, mode);
}

Acad::ErrorStatus AcDbDatabase::checkCurrent(AcDbObjectId id, const AcRxClass* recordClass) const
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (!id.isValid() || id.isErased())
        return Acad::eWasErased;
    if (id.database() != this)
        return Acad::eWrongDatabase;
    if (!id.objectClass()->isDerivedFrom(recordClass))
        return Acad::eWrongObjectType;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId)
{
    const Acad::ErrorStatus status = checkCurrent(layerId, AcDbLayerTableRecord::desc());
    if (status == Acad::eOk)
        m_clayer = layerId;
    return status;
}

Acad::ErrorStatus AcDbDatabase::setHandseed(const AcDbHandle& seed)
{
    const Adesk::UInt64 lowest = m_objects.empty() ? 1 : m_objects.largest() + 1;
    m_handseed = AcDbHandle(std::max<Adesk::UInt64>(seed.value(), lowest));
    return seed.value() >= lowest ? Acad::eOk : Acad::eInvalidInput;
}

AcDbStub* AcDbDatabase::stubFor(const AcDbHandle& handle)
{
    if (AcDbStub* found = m_objects.find(handle.value()))
        return found;
    AcDbStub* stub = AcDbStub::allocate(this, handle);
    m_objects.insert(handle.value(), stub);
    if (handle.value() >= m_handseed.value())
        m_handseed = AcDbHandle(handle.value() + 1);
    return stub;
}

Acad::ErrorStatus AcDbDatabase::addObject(AcDbObjectId& id, AcDbObject* object, AcDbObjectId owner,
                                          bool keepClosedState, const AcDbHandle* handle)
{
    if (object == nullptr)
        return Acad::eNullObjectPointer;
    if (object->isDatabaseResident())
        return Acad::eAlreadyInDb;
    if (handle != nullptr && handle->isNull())
        return Acad::eNullHandle;
    AcDbStub* stub = stubFor(handle != nullptr ? *handle : m_handseed);
    if (stub->object != nullptr)
        return Acad::eHandleInUse;
    stub->object = object;
    if (!owner.isNull())
        object->m_ownerId = owner;
    object->attach(this, AcDbObjectId(stub), keepClosedState);
    object->subAddedToDatabase(this);
    id = object->m_id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& mapping)
{
    return CloneObjects(this, mapping, false).run(objectIds, owner);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                   AcDbIdMapping& mapping, AcDb::DuplicateRecordCloning drc)
{
    mapping.setDuplicateRecordCloning(drc);
    return CloneObjects(this, mapping, true).run(objectIds, owner);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object)
{
    return addObject(id, object, AcDbObjectId(), false, nullptr);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object)
{
    AcDbObjectId id;
    return addAcDbObject(id, object);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObjectWithHandle(AcDbObjectId& id, AcDbObject* object, const AcDbHandle& handle)
{
    return addObject(id, object, AcDbObjectId(), false, &handle);
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                                Adesk::UInt32 xRefId)
{
    (void)xRefId;
    if (handle.isNull())
        return Acad::eNullHandle;
    if (AcDbStub* found = m_objects.find(handle.value())) {
        id = AcDbObjectId(found);
        return Acad::eOk;
    }
    if (!createIfNotFound)
        return Acad::eUnknownHandle;
    id = AcDbObjectId(stubFor(handle));
    return Acad::eOk;
}

void AcDbDatabase::forEachObject(const std::function<void(AcDbObjectId)>& visit) const
{
    std::vector<AcDbStub*> stubs;
    stubs.reserve(m_objects.size());
    m_objects.forEach([&stubs](AcDbStub* stub) { stubs.push_back(stub); });
    for (AcDbStub* stub : stubs) {
        if (stub->object != nullptr)
            visit(AcDbObjectId(stub));
    }
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

AcDbObject* AcDbDatabase::objectAt(AcDbObjectId id) const
{
    AcDbStub* stub = id.stub();
    return stub != nullptr && stub->database == this ? stub->object : nullptr;
}

void AcDbDatabase::notifyClosed(const AcDbObject* object, bool appended, bool modified, bool erasedChanged)
{
    if (m_destroying)
        return;
    for (AcDbDatabaseReactor* reactor : std::vector<AcDbDatabaseReactor*>(m_reactors)) {
        if (appended)
            reactor->objectAppended(this, object);
        else if (modified)
            reactor->objectModified(this, object);
        if (erasedChanged)
            reactor->objectErased(this, object, object->isErased());
    }
}
