#include "arx/db/AcDbSymbolTableRecord.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/db/ResBuf.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)

namespace {

AcDbSymbolTable* tableOf(const AcDbObject* record)
{
    AcDbDatabase* database = record->database();
    return database != nullptr ? AcDbSymbolTable::cast(database->objectAt(record->ownerId())) : nullptr;
}

} // namespace

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;

AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const wchar_t*& name) const
{
    assertReadEnabled();
    name = m_name.GetString();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const
{
    assertReadEnabled();
    name = m_name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(wchar_t*& name) const
{
    assertReadEnabled();
    name = acutNewString(m_name.GetString());
    return Acad::eOk;
}

bool AcDbSymbolTableRecord::isValidName(const CString& name, bool allowAnonymous)
{
    if (name.IsEmpty() || name.GetLength() > 255)
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        if (c < 32 || CString(L"<>/\\\":;?,|=`").Find(c) >= 0)
            return false;
        if (c == L'*' && !(allowAnonymous && i == 0))
            return false;
    }
    return true;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const wchar_t* name)
{
    assertWriteEnabled();
    const CString newName(name);
    if (!isValidName(newName, true))
        return Acad::eInvalidSymbolTableName;
    AcDbSymbolTable* table = tableOf(this);
    if (table != nullptr) {
        if (table->nameTakenByOther(newName, objectId()))
            return Acad::eDuplicateRecordName;
        const CString oldName = m_name;
        m_name = newName;
        table->recordRenamed(this, oldName);
        return Acad::eOk;
    }
    m_name = newName;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::subErase(bool erasing)
{
    AcDbSymbolTable* table = tableOf(this);
    if (!erasing && table != nullptr && table->nameTakenByOther(m_name, objectId()))
        return Acad::eDuplicateRecordName;
    const Acad::ErrorStatus status = AcDbObject::subErase(erasing);
    if (status == Acad::eOk && table != nullptr)
        table->recordErased(this, erasing);
    return status;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.GetString());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    CString name;
    filer->readString(name);
    if (filer->filerStatus() == Acad::eOk)
        m_name = name;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
    filer->writeString(AcDb::kDxfSubclass, recordSubclassName());
    filer->writeString(AcDb::kDxfSymbolTableName, m_name);
    filer->writeInt16(AcDb::kDxfInt16, standardFlags());
    return filer->filerStatus();
}

bool AcDbSymbolTableRecord::readStandardFlags(const ResItem& item)
{
    if (item.code != AcDb::kDxfInt16)
        return false;
    setStandardFlags(static_cast<Adesk::Int16>(item.integer));
    return true;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    if (!filer->atSubclassData(L"AcDbSymbolTableRecord") || !filer->atSubclassData(recordSubclassName())) {
        filer->setError(Acad::eMissingDxfField, L"\nError: expected the %ls subclass marker", recordSubclassName());
        return filer->filerStatus();
    }
    ResItem item;
    if (filer->readItem(item) != Acad::eOk || item.code != AcDb::kDxfSymbolTableName ||
        !DxfFieldReader::IsReadableName(item.text)) {
        filer->setError(Acad::eMissingDxfField, L"\nError: expected a record name (group 2)");
        return filer->filerStatus();
    }
    m_name = item.text;
    if (filer->readItem(item) == Acad::eOk) {
        if (!readStandardFlags(item))
            filer->pushBackItem();
    }
    return filer->filerStatus();
}
