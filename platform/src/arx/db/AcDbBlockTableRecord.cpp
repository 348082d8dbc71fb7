#include "arx/db/AcDbBlockTableRecord.h"

#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/BlockNesting.h"
#include "arx/db/DxfFieldReader.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0)

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;

AcDbBlockTableRecord::~AcDbBlockTableRecord()
{
    for (AcDbEntity* entity : m_pending)
        delete entity;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (entity == nullptr)
        return Acad::eNullEntityPointer;
    if (entity->isDatabaseResident())
        return Acad::eAlreadyInDb;
    for (const AcDbEntity* held : m_pending) {
        if (held == entity)
            return Acad::eAlreadyInDb;
    }
    if (const auto* reference = AcDbBlockReference::cast(entity)) {
        AcDbObject::InternalRead reading;
        if (BlockNesting::checkInsert(objectId(), reference->blockTableRecord()) != Acad::eOk)
            return Acad::eSelfReference;
    }
    if (!isDatabaseResident()) {
        m_pending.push_back(entity);
        id.setNull();
        return Acad::eOk;
    }
    const Acad::ErrorStatus status = addOwnedToDatabase(entity, id, false);
    if (status == Acad::eOk)
        m_entities.push_back(id);
    return status;
}

void AcDbBlockTableRecord::subAddedToDatabase(AcDbDatabase* database)
{
    AcDbSymbolTableRecord::subAddedToDatabase(database);
    std::vector<AcDbEntity*> pending;
    pending.swap(m_pending);
    for (AcDbEntity* entity : pending) {
        AcDbObjectId id;
        if (addOwnedToDatabase(entity, id) == Acad::eOk)
            m_entities.push_back(id);
        else
            delete entity;
    }
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    iterator = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin)
{
    assertWriteEnabled();
    m_origin = origin;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::comments(CString& text) const
{
    assertReadEnabled();
    text = m_comments;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setComments(const wchar_t* text)
{
    assertWriteEnabled();
    m_comments = text;
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isAnonymous() const
{
    const CString& n = name();
    return n.GetLength() > 1 && n[0] == L'*' && n.CompareNoCase(L"*Model_Space") != 0 &&
           n.Left(12).CompareNoCase(L"*Paper_Space") != 0;
}

Acad::ErrorStatus AcDbBlockTableRecord::pathName(const wchar_t*& path) const
{
    assertReadEnabled();
    path = m_pathName.GetString();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const wchar_t* path)
{
    assertWriteEnabled();
    m_pathName = path != nullptr ? path : L"";
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isLayout() const
{
    const CString& n = name();
    return n.CompareNoCase(L"*Model_Space") == 0 || n.Left(12).CompareNoCase(L"*Paper_Space") == 0;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    // The entities are not part of a copy of the record.
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint3d(m_origin);
    filer->writeString(m_comments.GetString());
    filer->writeSoftPointerId(m_layoutId);
    filer->writeInt32(m_blockFlags);
    filer->writeString(m_pathName.GetString());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&m_origin);
    filer->readString(m_comments);
    AcDbObjectId layout;
    filer->readSoftPointerId(&layout);
    if (filer->filerType() != AcDb::kCopyFiler)
        m_layoutId = layout;
    Adesk::Int32 flags = 0;
    filer->readInt32(&flags);
    m_blockFlags = flags;
    filer->readString(m_pathName);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbSymbolTableRecord::dxfOutFields(filer);
    // A pointer to no live object (a file may name a record that is none)
    // is left out, as a null one is: it reads back as none.
    if (m_layoutId.isValid() && !m_layoutId.isErased())
        filer->writeObjectId(AcDb::kDxfHardPointerId, m_layoutId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == AcDb::kDxfHardPointerId)
            m_layoutId = item.id;
        else if (item.code != 70 && !DxfFieldReader::KeepUnknown(filer, item, recordSubclassName())) {
            filer->pushBackItem();
            break;
        }
    }
    return filer->filerStatus();
}
