#include "arx/db/AcDbObject.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbMemoryDwgFiler.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbStub.h"
#include "arx/db/CloneReferences.h"
#include "arx/db/ResItemFiling.h"
#include "arx/db/detail/ResItem.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)

namespace {

constexpr int kMaxReaders = 256;

bool isXDataCode(int code)
{
    return (code >= 1000 && code <= 1005) || (code >= 1010 && code <= 1013) || (code >= 1040 && code <= 1042) ||
           code == 1070 || code == 1071;
}

// The range [first, last) of the application's section in the list.
bool findSection(const std::vector<ResItem>& items, const CString& app, std::size_t& first, std::size_t& last)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].code != AcDb::kDxfRegAppName || items[i].text.CompareNoCase(app) != 0)
            continue;
        first = i;
        last = i + 1;
        while (last < items.size() && items[last].code != AcDb::kDxfRegAppName)
            ++last;
        return true;
    }
    return false;
}

} // namespace

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject()
{
    // An object deleted while its database lives (which the host forbids)
    // leaves its id invalid instead of dangling.
    if (m_database != nullptr && !m_database->m_destroying && m_id.stub() != nullptr)
        m_id.stub()->object = nullptr;
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId)
{
    m_ownerId = ownerId;
    return Acad::eOk;
}

AcDbHandle AcDbObject::handle() const { return m_id.handle(); }

bool AcDbObject::isReadEnabled() const { return !isDatabaseResident() || m_readers > 0 || m_writer || m_filing > 0; }

bool AcDbObject::isWriteEnabled() const { return m_writer; }

bool AcDbObject::isErased() const { return isDatabaseResident() ? m_id.stub()->erased : m_erasedNew; }

// Not open is fatal on the host; the database's own lookups are exempt.
const DxfVerbatimGroups& AcDbObject::keptDxfGroups() const
{
    static const DxfVerbatimGroups none;
    return m_keptDxfGroups != nullptr ? *m_keptDxfGroups : none;
}

void AcDbObject::setKeptDxfGroups(DxfVerbatimGroups groups)
{
    if (groups.empty())
        m_keptDxfGroups.reset();
    else
        m_keptDxfGroups = std::make_unique<DxfVerbatimGroups>(std::move(groups));
}

void AcDbObject::assertReadEnabled() const
{
    if (!isReadEnabled() && s_internalReads == 0)
        acrx_abort(L"\n%ls is not open for read", isA()->name());
}

void AcDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
    (void)autoUndo;
    if (!m_writer)
        acrx_abort(L"\n%ls is not open for write", isA()->name());
    if (recordModified)
        m_modified = true;
}

Acad::ErrorStatus AcDbObject::openAs(AcDb::OpenMode mode)
{
    if (m_writer)
        return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForWrite) {
        if (m_readers > 0)
            return Acad::eWasOpenForRead;
        const Acad::ErrorStatus status = subOpen(mode);
        if (status != Acad::eOk)
            return status;
        beginWriteOpen();
        return Acad::eOk;
    }
    if (m_readers >= kMaxReaders)
        return Acad::eAtMaxReaders;
    const Acad::ErrorStatus status = subOpen(mode);
    if (status != Acad::eOk)
        return status;
    ++m_readers;
    return Acad::eOk;
}

void AcDbObject::beginWriteOpen()
{
    m_writer = true;
    m_modified = false;
    m_erasedAtOpen = isErased();
}

void AcDbObject::endWriteOpen()
{
    m_writer = false;
    const bool appended = m_justAppended;
    const bool erasedChanged = isErased() != m_erasedAtOpen;
    const bool modified = m_modified;
    m_justAppended = false;
    m_modified = false;
    if (m_database != nullptr)
        m_database->notifyClosed(this, appended, modified, erasedChanged);
}

Acad::ErrorStatus AcDbObject::close()
{
    if (!isDatabaseResident()) {
        m_closedWhileNew = true;
        return Acad::eOk;
    }
    if (m_writer) {
        subClose();
        endWriteOpen();
        return Acad::eOk;
    }
    if (m_readers > 0) {
        subClose();
        --m_readers;
        return Acad::eOk;
    }
    return Acad::eInvalidOpenState;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (m_writer)
        return Acad::eWasOpenForWrite;
    if (m_readers == 0)
        return Acad::eNotOpenForRead;
    if (m_readers > 1)
        return Acad::eHadMultipleReaders;
    const Acad::ErrorStatus status = subOpen(AcDb::kForWrite);
    if (status != Acad::eOk)
        return status;
    m_readers = 0;
    beginWriteOpen();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (!m_writer || !isDatabaseResident())
        return Acad::eNotOpenForWrite;
    endWriteOpen();
    m_readers = 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (!m_writer)
        return Acad::eNotOpenForWrite;
    if (erasing == isErased())
        return erasing ? Acad::eWasErased : Acad::eOk;
    const Acad::ErrorStatus status = subErase(erasing);
    if (status != Acad::eOk)
        return status;
    storeErased(erasing);
    m_modified = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subErase(bool erasing)
{
    if (m_extDictId.isValid())
        setErasedInternally(m_database->objectAt(m_extDictId), erasing);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                        bool isPrimary) const
{
    return subDeepClone(owner, clone, mapping, isPrimary);
}

Acad::ErrorStatus AcDbObject::wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                          bool isPrimary) const
{
    return subWblockClone(owner, clone, mapping, isPrimary);
}

Acad::ErrorStatus AcDbObject::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                           bool isPrimary) const
{
    return cloneInto(owner, clone, mapping, isPrimary, false);
}

Acad::ErrorStatus AcDbObject::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                             bool isPrimary) const
{
    return cloneInto(owner, clone, mapping, isPrimary, true);
}

Acad::ErrorStatus AcDbObject::cloneInto(AcRxObject* ownerObject, AcDbObject*& clone, AcDbIdMapping& mapping,
                                        bool isPrimary, bool intoOtherDatabase) const
{
    clone = nullptr;
    AcDbObject* owner = AcDbObject::cast(ownerObject);
    if (owner == nullptr || owner->database() == nullptr)
        return Acad::eInvalidInput;
    AcDbIdPair pair(objectId(), AcDbObjectId(), false, isPrimary);
    if (mapping.compute(pair) && !pair.value().isNull())
        return Acad::eOk; // cloned already
    AcDbObject* copy = AcDbObject::cast(isA()->create());
    if (copy == nullptr)
        return Acad::eNotApplicable;
    Acad::ErrorStatus status = copy->copyFrom(this);
    if (status == Acad::eOk && intoOtherDatabase)
        status = CloneReferences::prepareForOtherDatabase(copy, mapping);
    AcDbObjectId id;
    if (status == Acad::eOk)
        status = CloneReferences::addToOwner(owner, copy, id);
    if (status != Acad::eOk) {
        delete copy;
        return status;
    }
    pair.setValue(id);
    pair.setIsCloned(true);
    pair.setIsOwnerXlated(true);
    mapping.assign(pair);
    clone = copy;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subOpen(AcDb::OpenMode mode)
{
    (void)mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subClose() { return Acad::eOk; }

void AcDbObject::setErasedInternally(AcDbObject* object, bool erasing)
{
    if (object == nullptr || object->isErased() == erasing)
        return;
    if (object->subErase(erasing) == Acad::eOk)
        object->storeErased(erasing);
}

void AcDbObject::storeErased(bool erasing)
{
    if (isDatabaseResident())
        m_id.stub()->erased = erasing;
    else
        m_erasedNew = erasing;
}

void AcDbObject::attach(AcDbDatabase* database, AcDbObjectId id, bool keepClosedState)
{
    m_database = database;
    m_id = id;
    m_readers = 0;
    m_writer = !(keepClosedState && m_closedWhileNew);
    m_justAppended = m_writer;
    m_erasedAtOpen = false;
    id.stub()->erased = m_erasedNew;
}

void AcDbObject::subAddedToDatabase(AcDbDatabase* database)
{
    (void)database;
    if (m_pendingExtDict == nullptr)
        return;
    AcDbDictionary* dictionary = m_pendingExtDict.release();
    AcDbObjectId id;
    if (addOwnedToDatabase(dictionary, id) == Acad::eOk)
        m_extDictId = id;
    else
        delete dictionary;
}

Acad::ErrorStatus AcDbObject::addOwnedToDatabase(AcDbObject* owned, AcDbObjectId& id, bool keepClosedState)
{
    if (m_database == nullptr)
        return Acad::eNotApplicable;
    return m_database->addObject(id, owned, m_id, keepClosedState, nullptr);
}

resbuf* AcDbObject::xData(const wchar_t* regappName) const
{
    assertReadEnabled();
    if (m_xdata.isEmpty())
        return nullptr;
    if (regappName == nullptr)
        return m_xdata.toChain();
    const ResItemList all = m_xdata.list();
    std::size_t first = 0, last = 0;
    if (!findSection(all.items(), CString(regappName), first, last))
        return nullptr;
    ResItemList section;
    section.items().assign(all.items().begin() + static_cast<long>(first),
                           all.items().begin() + static_cast<long>(last));
    return section.toChain();
}

Acad::ErrorStatus AcDbObject::checkXData(const resbuf* xdata) const
{
    const resbuf* rb = xdata;
    if (rb != nullptr && rb->restype == AcDb::kDxfXDataStart)
        rb = rb->rbnext;
    if (rb == nullptr || rb->restype != AcDb::kDxfRegAppName)
        return Acad::eInvalidResBuf;
    const InternalRead internal;
    AcDbRegAppTable* apps =
        m_database != nullptr ? AcDbRegAppTable::cast(m_database->objectAt(m_database->regAppTableId())) : nullptr;
    for (; rb != nullptr; rb = rb->rbnext) {
        if (!isXDataCode(rb->restype))
            return Acad::eInvalidResBuf;
        if (rb->restype != AcDb::kDxfRegAppName)
            continue;
        if (rb->resval.rstring == nullptr || *rb->resval.rstring == 0)
            return Acad::eInvalidResBuf;
        if (m_database != nullptr && (apps == nullptr || !apps->has(rb->resval.rstring)))
            return Acad::eRegappIdNotFound;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::takeXData(ResItemList& items)
{
    assertWriteEnabled();
    const std::vector<ResItem>& in = items.items();
    if (!m_xdata.isNull() || in.empty() || in.front().code != AcDb::kDxfRegAppName) {
        resbuf* chain = items.toChain();
        const Acad::ErrorStatus status = setXData(chain);
        acutRelRb(chain);
        return status;
    }
    const InternalRead internal;
    AcDbRegAppTable* apps =
        m_database != nullptr ? AcDbRegAppTable::cast(m_database->objectAt(m_database->regAppTableId())) : nullptr;
    for (const ResItem& item : in) {
        if (!isXDataCode(item.code))
            return Acad::eInvalidResBuf;
        if (item.code != AcDb::kDxfRegAppName)
            continue;
        if (item.text.IsEmpty())
            return Acad::eInvalidResBuf;
        if (m_database != nullptr && (apps == nullptr || !apps->has(item.text.GetString())))
            return Acad::eRegappIdNotFound;
    }
    m_xdata = SharedResItems(items);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = checkXData(xdata);
    if (status != Acad::eOk)
        return status;
    const resbuf* rb = xdata->restype == AcDb::kDxfXDataStart ? xdata->rbnext : xdata;
    ResItemList incoming(rb);
    ResItemList edited = m_xdata.list();
    std::vector<ResItem>& items = edited.items();
    const std::vector<ResItem>& in = incoming.items();
    for (std::size_t i = 0; i < in.size();) {
        std::size_t end = i + 1;
        while (end < in.size() && in[end].code != AcDb::kDxfRegAppName)
            ++end;
        std::size_t first = 0, last = 0;
        const bool hasData = end > i + 1;
        if (findSection(items, in[i].text, first, last)) {
            items.erase(items.begin() + static_cast<long>(first), items.begin() + static_cast<long>(last));
            if (hasData)
                items.insert(items.begin() + static_cast<long>(first), in.begin() + static_cast<long>(i),
                             in.begin() + static_cast<long>(end));
        } else if (hasData) {
            items.insert(items.end(), in.begin() + static_cast<long>(i), in.begin() + static_cast<long>(end));
        }
        i = end;
    }
    m_xdata = SharedResItems(edited);
    return Acad::eOk;
}

AcArray<CString> AcDbObject::xDataApps() const
{
    AcArray<CString> apps;
    for (std::size_t i = 0; i < m_xdata.appCount(); ++i)
        apps.append(m_xdata.appName(i));
    return apps;
}

bool AcDbObject::anyXDataApp(const std::function<bool(const CString&)>& test) const
{
    for (std::size_t i = 0; i < m_xdata.appCount(); ++i) {
        if (test(m_xdata.appName(i)))
            return true;
    }
    return false;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary()
{
    if (!m_writer)
        return Acad::eNotOpenForWrite;
    if (m_pendingExtDict != nullptr || (m_extDictId.isValid() && !m_extDictId.isErased()))
        return Acad::eAlreadyInDb;
    if (!isDatabaseResident()) {
        m_pendingExtDict = std::make_unique<AcDbDictionary>();
        m_pendingExtDict->m_closedWhileNew = true;
        return Acad::eOk;
    }
    auto* dictionary = new AcDbDictionary();
    AcDbObjectId id;
    const Acad::ErrorStatus status = addOwnedToDatabase(dictionary, id, false);
    if (status != Acad::eOk) {
        delete dictionary;
        return status;
    }
    dictionary->close();
    m_extDictId = id;
    m_modified = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary()
{
    if (!m_writer)
        return Acad::eNotOpenForWrite;
    if (m_pendingExtDict != nullptr) {
        if (m_pendingExtDict->numEntries() > 0)
            return Acad::eContainerNotEmpty;
        m_pendingExtDict.reset();
        return Acad::eOk;
    }
    if (!m_extDictId.isValid() || m_extDictId.isErased()) {
        m_extDictId.setNull();
        return Acad::eOk;
    }
    AcDbDictionary* dictionary = AcDbDictionary::cast(m_database->objectAt(m_extDictId));
    if (dictionary == nullptr)
        return Acad::eWrongObjectType;
    if (dictionary->numEntries() > 0)
        return Acad::eContainerNotEmpty;
    if (dictionary->isWriteEnabled())
        return Acad::eWasOpenForWrite;
    if (dictionary->numReaders() > 0)
        return Acad::eWasOpenForRead;
    setErasedInternally(dictionary, true);
    m_extDictId.setNull();
    m_modified = true;
    return Acad::eOk;
}

void AcDbObject::takeCopiedExtensionDictionary(AcDbObjectId source)
{
    m_extDictId.setNull();
    m_pendingExtDict.reset();
    if (!source.isValid() || source.isErased())
        return;
    const InternalRead internal;
    AcDbObject* copy = copyOf(source.database()->objectAt(source));
    AcDbDictionary* dictionary = AcDbDictionary::cast(copy);
    if (dictionary == nullptr) {
        delete copy;
        return;
    }
    m_pendingExtDict.reset(dictionary);
}

AcDbObject* AcDbObject::copyOf(const AcDbObject* object)
{
    if (object == nullptr)
        return nullptr;
    AcDbObject* copy = AcDbObject::cast(object->clone());
    if (copy != nullptr)
        copy->m_closedWhileNew = true;
    return copy;
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    filer->writeSoftPointerId(m_ownerId);
    filer->writeHardOwnershipId(m_extDictId);
    dwgOutItems(filer, m_xdata.list());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    AcDbObjectId owner;
    AcDbObjectId extDict;
    filer->readSoftPointerId(&owner);
    filer->readHardOwnershipId(&extDict);
    const bool copying = filer->filerType() == AcDb::kCopyFiler;
    if (!copying)
        m_ownerId = owner;
    ResItemList xdata = dwgInItems(filer);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_xdata = SharedResItems(xdata);
    if (copying)
        takeCopiedExtensionDictionary(extDict);
    else
        m_extDictId = extDict;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    filer->writeHandle(dxfHandleCode(), handle());
    if (m_extDictId.isValid() && !m_extDictId.isErased()) {
        filer->writeString(AcDb::kDxfControlString, L"{ACAD_XDICTIONARY");
        filer->writeObjectId(AcDb::kDxfHardOwnershipId, m_extDictId);
        filer->writeString(AcDb::kDxfControlString, L"}");
    }
    filer->writeObjectId(AcDb::kDxfSoftPointerId, m_ownerId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    ResItem item;
    bool inXDictionary = false;
    bool inGroup = false;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == dxfHandleCode()) {
            continue;
        } else if (item.code == AcDb::kDxfControlString) {
            inGroup = item.text != L"}";
            inXDictionary = item.text == L"{ACAD_XDICTIONARY";
        } else if (inGroup) {
            if (inXDictionary && item.code == AcDb::kDxfHardOwnershipId)
                m_extDictId = item.id;
        } else if (item.code == AcDb::kDxfSoftPointerId) {
            m_ownerId = item.id;
        } else {
            filer->pushBackItem();
            break;
        }
    }
    if (inGroup)
        filer->setError(Acad::eBadDxfSequence, L"\nError: unterminated 102 group");
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other)
{
    const AcDbObject* source = AcDbObject::cast(other);
    if (source == nullptr || source->isA() != isA())
        return Acad::eNotThatKindOfClass;
    if (!m_writer)
        return Acad::eNotOpenForWrite;
    AcDbMemoryDwgFiler filer(AcDb::kCopyFiler, source->database());
    ++source->m_filing;
    source->dwgOutFields(&filer);
    --source->m_filing;
    if (filer.filerStatus() != Acad::eOk)
        return filer.filerStatus();
    filer.rewind();
    return dwgInFields(&filer);
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (!id.isValid())
        return Acad::ePermanentlyErased;
    AcDbObject* target = id.stub()->object;
    if (target->isErased() && !openErased)
        return Acad::eWasErased;
    const Acad::ErrorStatus status = target->openAs(mode);
    if (status != Acad::eOk)
        return status;
    object = target;
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject(object, id, mode, openErased);
}
