#include "arx/db/AcDbDictionary.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionaryIterator.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/DxfFieldReader.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0)

AcDbDictionary::AcDbDictionary() = default;

AcDbDictionary::~AcDbDictionary()
{
    for (Entry& entry : m_entries)
        delete entry.pending;
}

bool AcDbDictionary::isLive(const Entry& entry) const
{
    if (entry.pending != nullptr)
        return !entry.pending->isErased();
    return entry.id.isValid() && !entry.id.isErased();
}

int AcDbDictionary::indexOf(const wchar_t* key) const
{
    if (key == nullptr)
        return -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key.str().CompareNoCase(key) == 0 && isLive(m_entries[i]))
            return static_cast<int>(i);
    }
    return -1;
}

int AcDbDictionary::indexOf(AcDbObjectId id) const
{
    if (id.isNull())
        return -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id && isLive(m_entries[i]))
            return static_cast<int>(i);
    }
    return -1;
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* key, AcDbObject*& object, AcDb::OpenMode mode) const
{
    AcDbObjectId id;
    const Acad::ErrorStatus status = getAt(key, id);
    return status != Acad::eOk ? status : acdbOpenObject(object, id, mode);
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* key, AcDbObjectId& id) const
{
    assertReadEnabled();
    const int index = indexOf(key);
    if (index < 0)
        return Acad::eKeyNotFound;
    id = m_entries[static_cast<std::size_t>(index)].id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, CString& key) const
{
    assertReadEnabled();
    const int index = indexOf(id);
    if (index < 0)
        return Acad::eKeyNotFound;
    key = m_entries[static_cast<std::size_t>(index)].key;
    return Acad::eOk;
}

bool AcDbDictionary::has(const wchar_t* key) const { return indexOf(key) >= 0; }

bool AcDbDictionary::has(AcDbObjectId id) const { return indexOf(id) >= 0; }

int AcDbDictionary::numEntries() const
{
    int count = 0;
    for (const Entry& entry : m_entries)
        count += isLive(entry) ? 1 : 0;
    return count;
}

void AcDbDictionary::dropEntryObject(Entry& entry)
{
    if (entry.pending != nullptr) {
        delete entry.pending;
        entry.pending = nullptr;
    } else if (database() != nullptr) {
        setErasedInternally(database()->objectAt(entry.id), true);
    }
}

Acad::ErrorStatus AcDbDictionary::setAt(const wchar_t* key, AcDbObject* newValue, AcDbObjectId& id)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (key == nullptr || *key == 0)
        return Acad::eInvalidKey;
    if (newValue == nullptr)
        return Acad::eNullObjectPointer;
    if (newValue->isDatabaseResident())
        return Acad::eAlreadyInDb;
    const int old = indexOf(key);
    if (old >= 0 && m_entries[static_cast<std::size_t>(old)].pending == newValue)
        return Acad::eOk;
    Entry entry;
    entry.key = key;
    if (isDatabaseResident()) {
        const Acad::ErrorStatus status = addOwnedToDatabase(newValue, entry.id, false);
        if (status != Acad::eOk)
            return status;
    } else {
        entry.pending = newValue;
    }
    if (old >= 0) {
        dropEntryObject(m_entries[static_cast<std::size_t>(old)]);
        m_entries[static_cast<std::size_t>(old)] = entry;
    } else {
        m_entries.push_back(entry);
    }
    id = entry.id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* key)
{
    AcDbObjectId id;
    return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* key, AcDbObjectId& id)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    const int index = indexOf(key);
    if (index < 0)
        return Acad::eKeyNotFound;
    Entry& entry = m_entries[static_cast<std::size_t>(index)];
    id = entry.id;
    if (entry.pending == nullptr && database() != nullptr) {
        if (AcDbObject* object = database()->objectAt(entry.id))
            object->setOwnerId(AcDbObjectId());
    }
    m_entries.erase(m_entries.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id)
{
    const int index = indexOf(id);
    if (index < 0)
        return Acad::eKeyNotFound;
    AcDbObjectId removed;
    return remove(m_entries[static_cast<std::size_t>(index)].key.str().GetString(), removed);
}

Acad::ErrorStatus AcDbDictionary::setName(const wchar_t* oldKey, const wchar_t* newKey)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (newKey == nullptr || *newKey == 0)
        return Acad::eInvalidKey;
    const int index = indexOf(oldKey);
    if (index < 0)
        return Acad::eKeyNotFound;
    const int clash = indexOf(newKey);
    if (clash >= 0 && clash != index)
        return Acad::eDuplicateKey;
    m_entries[static_cast<std::size_t>(index)].key = newKey;
    return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator(AcRx::DictIterType type) const
{
    return new AcDbDictionaryIterator(this, type);
}

void AcDbDictionary::subAddedToDatabase(AcDbDatabase* database)
{
    AcDbObject::subAddedToDatabase(database);
    for (Entry& entry : m_entries) {
        if (entry.pending == nullptr)
            continue;
        AcDbObject* object = entry.pending;
        entry.pending = nullptr;
        if (addOwnedToDatabase(object, entry.id) != Acad::eOk)
            delete object;
    }
}

Acad::ErrorStatus AcDbDictionary::subErase(bool erasing)
{
    const Acad::ErrorStatus status = AcDbObject::subErase(erasing);
    if (status != Acad::eOk || database() == nullptr)
        return status;
    for (Entry& entry : m_entries) {
        if (entry.pending == nullptr)
            setErasedInternally(database()->objectAt(entry.id), erasing);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    std::vector<const Entry*> live;
    for (const Entry& entry : m_entries) {
        if (isLive(entry) && entry.pending == nullptr)
            live.push_back(&entry);
    }
    filer->writeUInt32(static_cast<Adesk::UInt32>(live.size()));
    for (const Entry* entry : live) {
        filer->writeString(entry->key.str().GetString());
        filer->writeHardOwnershipId(entry->id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    const bool copying = filer->filerType() == AcDb::kCopyFiler;
    std::vector<Entry> entries;
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Entry entry;
        AcDbObjectId id;
        CString key;
        filer->readString(key);
        entry.key = key;
        filer->readHardOwnershipId(&id);
        if (copying) {
            entry.pending = id.isValid() ? copyOf(id.database()->objectAt(id)) : nullptr;
            if (entry.pending == nullptr)
                continue;
        } else {
            entry.id = id;
        }
        entries.push_back(entry);
    }
    if (filer->filerStatus() != Acad::eOk) {
        for (Entry& entry : entries)
            delete entry.pending;
        return filer->filerStatus();
    }
    for (Entry& entry : m_entries)
        delete entry.pending;
    m_entries = std::move(entries);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbDictionary");
    filer->writeInt16(281, 1);
    for (const Entry& entry : m_entries) {
        if (!isLive(entry) || entry.pending != nullptr)
            continue;
        filer->writeString(3, entry.key);
        filer->writeObjectId(AcDb::kDxfSoftOwnershipId, entry.id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    if (!filer->atSubclassData(L"AcDbDictionary")) {
        filer->setError(Acad::eMissingDxfField, L"\nError: expected the AcDbDictionary subclass marker");
        return filer->filerStatus();
    }
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == 280 || item.code == 281)
            continue;
        if (item.code != 3) {
            if (DxfFieldReader::KeepUnknown(filer, item, L"AcDbDictionary"))
                continue;
            filer->pushBackItem();
            break;
        }
        Entry entry;
        entry.key = item.text;
        if (filer->readItem(item) != Acad::eOk || (item.code != 350 && item.code != 360)) {
            filer->setError(Acad::eMissingDxfField, L"\nError: expected the object of entry %ls",
                            entry.key.str().GetString());
            break;
        }
        entry.id = item.id;
        m_entries.push_back(entry);
    }
    return filer->filerStatus();
}
