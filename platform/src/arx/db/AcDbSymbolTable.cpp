#include "arx/db/AcDbSymbolTable.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbSymbolTableIterator.h"

#include <cwctype>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)

AcDbSymbolTable::AcDbSymbolTable() = default;

AcDbSymbolTable::~AcDbSymbolTable() = default;

namespace {

wchar_t foldedChar(wchar_t c)
{
    if (c < 0x80)
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

} // namespace

CString AcDbSymbolTable::folded(const CString& name)
{
    std::wstring text = name.str();
    for (wchar_t& c : text)
        c = foldedChar(c);
    return CString(std::move(text));
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbObjectId& id, bool getErasedRecord) const
{
    assertReadEnabled();
    if (name == nullptr)
        return Acad::eInvalidInput;
    thread_local std::wstring key; // its buffer kept from lookup to lookup
    key.assign(name);
    for (wchar_t& c : key)
        c = foldedChar(c);
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        id = found->second;
        return Acad::eOk;
    }
    if (getErasedRecord) {
        for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
            const auto* record = AcDbSymbolTableRecord::cast(database()->objectAt(*it));
            if (record != nullptr && folded(record->name()).str() == key) {
                id = *it;
                return Acad::eOk;
            }
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const
{
    return getRecordAs(name, record, mode, openErasedRecord);
}

bool AcDbSymbolTable::has(const wchar_t* name) const
{
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const
{
    if (!id.isValid() || id.isErased())
        return false;
    for (const AcDbObjectId& record : m_records) {
        if (record == id)
            return true;
    }
    return false;
}

bool AcDbSymbolTable::nameTakenByOther(const CString& name, AcDbObjectId self) const
{
    const auto found = m_index.find(folded(name).str());
    return found != m_index.end() && found->second != self;
}

CString AcDbSymbolTable::uniqueAnonymousName(const CString& prefix)
{
    CString name;
    do {
        name.Format(L"%ls%d", prefix.GetString(), ++m_anonymousCounter);
    } while (m_index.count(folded(name).str()) > 0);
    return name;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    return insert(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::insert(AcDbObjectId& id, AcDbSymbolTableRecord* record)
{
    if (record == nullptr)
        return Acad::eNullObjectPointer;
    if (!acceptsRecord(record))
        return Acad::eWrongObjectType;
    if (record->isDatabaseResident())
        return Acad::eAlreadyInDb;
    const CString& name = record->m_name;
    const bool anonymous = name.GetLength() == 2 && name[0] == L'*' && std::iswalpha(static_cast<wint_t>(name[1]));
    if (anonymous)
        record->m_name = uniqueAnonymousName(name);
    else if (!AcDbSymbolTableRecord::isValidName(name, true))
        return Acad::eInvalidSymbolTableName;
    if (m_index.count(folded(record->m_name).str()) > 0)
        return Acad::eDuplicateRecordName;
    const Acad::ErrorStatus status = database()->addObject(id, record, objectId(), false, nullptr);
    if (status != Acad::eOk)
        return status;
    m_records.push_back(id);
    if (!record->isErased())
        m_index[folded(record->m_name).str()] = id;
    return Acad::eOk;
}

void AcDbSymbolTable::recordRenamed(const AcDbSymbolTableRecord* record, const CString& oldName)
{
    const auto found = m_index.find(folded(oldName).str());
    if (found != m_index.end() && found->second == record->objectId())
        m_index.erase(found);
    if (!record->isErased())
        m_index[folded(record->name()).str()] = record->objectId();
}

void AcDbSymbolTable::recordErased(const AcDbSymbolTableRecord* record, bool erased)
{
    const std::wstring key = folded(record->name()).str();
    if (erased) {
        const auto found = m_index.find(key);
        if (found != m_index.end() && found->second == record->objectId())
            m_index.erase(found);
    } else {
        m_index[key] = record->objectId();
    }
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    iterator = new AcDbSymbolTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const
{
    // The records stay with the table's database: a copy of a table is empty.
    return AcDbObject::dwgOutFields(filer);
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) { return AcDbObject::dwgInFields(filer); }

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTable");
    int live = 0;
    for (const AcDbObjectId& id : m_records)
        live += id.isErased() ? 0 : 1;
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(live));
    return filer->filerStatus();
}
