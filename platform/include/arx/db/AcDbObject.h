#pragma once
// A database object and the host's open/close protocol.
//
// A new object is open for write until it is added to a database and then
// closed. A resident object is reached by id through acdbOpenObject:
// any number of readers, or one writer; an erased object opens only with
// the open-erased flag; an entity on a locked layer does not open for write.
// close() ends one open; closing a write open is where the change is
// announced to the database's reactors. Erasing goes through subErase, so a
// class can refuse it.

#include "arx/db/AcDb.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/ResBuf.h"
#include "arx/db/detail/DxfVerbatim.h"
#include "arx/db/detail/SharedResItems.h"
#include "arx/rx/AcRxClass.h"

#include <functional>
#include <memory>

class AcDbDatabase;
class AcDbDictionary;
class AcDbDwgFiler;
class AcDbIdMapping;
class AcDbDxfFiler;
class ResItemList;

class AcDbObject : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbObject)

public:
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const { return m_id; }
    AcDbObjectId ownerId() const { return m_ownerId; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    AcDbHandle handle() const;
    // The database the object is in; null for an object not yet added.
    AcDbDatabase* database() const { return m_database; }

    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isErased() const;
    int numReaders() const { return m_readers; }
    // Ends the host (a fatal error, as on the platform) when the object is
    // resident and not open as required.
    void assertReadEnabled() const;
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);

    Acad::ErrorStatus close();
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    Acad::ErrorStatus erase(bool erasing = true);

    // Extended data: a new chain (caller releases it with acutRelRb) of the
    // one application, or of all applications in the order they were set;
    // null when there is none.
    virtual resbuf* xData(const wchar_t* regappName = nullptr) const;
    // Sets the data of each application named in the chain (1001 groups),
    // keeping the others; an application without groups after its name
    // loses its data. Every application must be registered in the database.
    virtual Acad::ErrorStatus setXData(const resbuf* xdata);
    // The applications that carry data, in order.
    AcArray<CString> xDataApps() const;
    // Whether one of them passes the test (the names are not copied).
    bool anyXDataApp(const std::function<bool(const CString&)>& test) const;

    AcDbObjectId extensionDictionary() const { return m_extDictId; }
    // Creates the extension dictionary; an existing one stays (eAlreadyInDb).
    Acad::ErrorStatus createExtensionDictionary();
    // Erases an empty extension dictionary; a non-empty one is refused
    // (eContainerNotEmpty).
    Acad::ErrorStatus releaseExtensionDictionary();

    // Filing. A class files its base class first, then its own fields.
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

    // Copies through a DWG copy filer, so clone() gives an object that is in
    // no database, open for write, with its own deep copy of the extension
    // dictionary (added to the database along with the copy).
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    // Cloning. deepClone copies the object within its database, wblockClone
    // into another one; both answer the copy (open for write, null when the
    // class copies nothing) and record the pair in the mapping. A primary
    // object is one asked for; the owner is the block, table or object that
    // takes the copy, open for write. Called by the database's
    // deepCloneObjects and wblockCloneObjects, which translate the copies'
    // ids afterwards.
    Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                bool isPrimary = true) const;
    Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                  bool isPrimary = true) const;

    // Whether the object is resident in a database (has an id).
    bool isDatabaseResident() const { return !m_id.isNull(); }

    // While one lives, the database's own code may read objects that are
    // not open (name lookups, filing of owned objects).
    class InternalRead {
    public:
        InternalRead() { ++s_internalReads; }
        ~InternalRead() { --s_internalReads; }
        InternalRead(const InternalRead&) = delete;
        InternalRead& operator=(const InternalRead&) = delete;
    };

    // The DXF groups of the object's record that its class does not read
    // (an application's own, a later version's), kept in order and written
    // back after the known groups of their subclass.
    const DxfVerbatimGroups& keptDxfGroups() const;
    void setKeptDxfGroups(DxfVerbatimGroups groups);

protected:
    AcDbObject();

    virtual Acad::ErrorStatus subErase(bool erasing);
    // The default copies the object through a copy filer (as clone() does)
    // into the owner; a wblock copy first brings the records it refers to
    // into the owner's database.
    virtual Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                           bool isPrimary) const;
    virtual Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping,
                                             bool isPrimary) const;
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode);
    virtual Acad::ErrorStatus subClose();
    // Called once the object has its id in a database; a container adds the
    // objects it holds that are not yet resident.
    virtual void subAddedToDatabase(AcDbDatabase* database);

    // Adds an object that this one owns to this object's database. With
    // keepClosedState an object closed before stays closed; otherwise it is
    // open for write, as a newly appended object is.
    Acad::ErrorStatus addOwnedToDatabase(AcDbObject* owned, AcDbObjectId& id, bool keepClosedState = true);
    // Erases or unerases an object this one owns, without opening it.
    static void setErasedInternally(AcDbObject* object, bool erasing);
    // A copy of the object, made without opening it (copies of owned objects).
    static AcDbObject* copyOf(const AcDbObject* object);
    // The group code of the handle in DXF (105 for dimension styles).
    virtual int dxfHandleCode() const { return 5; }

private:
    friend class AcDbDatabase;
    friend class DxfDatabaseAccess; // the DXF reader (arx/dxf)
    friend Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased);

    Acad::ErrorStatus openAs(AcDb::OpenMode mode);
    Acad::ErrorStatus cloneInto(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& mapping, bool isPrimary,
                                bool intoOtherDatabase) const;
    void attach(AcDbDatabase* database, AcDbObjectId id, bool keepClosedState);
    void takeCopiedExtensionDictionary(AcDbObjectId source);
    Acad::ErrorStatus checkXData(const resbuf* xdata) const;
    // setXData of groups as the DXF reader holds them, without a chain.
    Acad::ErrorStatus takeXData(ResItemList& items);
    void beginWriteOpen();
    void endWriteOpen();
    void storeErased(bool erasing);

    AcDbDatabase* m_database = nullptr;
    AcDbObjectId m_id;
    AcDbObjectId m_ownerId;
    AcDbObjectId m_extDictId;
    std::unique_ptr<AcDbDictionary> m_pendingExtDict;   // a copy not yet resident
    SharedResItems m_xdata;                             // null until extended data is first set
    std::unique_ptr<DxfVerbatimGroups> m_keptDxfGroups; // null when there are none
    int m_readers = 0;
    bool m_writer = true; // a new object is open for write
    bool m_modified = false;
    bool m_erasedAtOpen = false;
    bool m_erasedNew = false;      // erased before it was added
    bool m_closedWhileNew = false; // closed before a container added it
    bool m_justAppended = false;   // added since the write open began
    mutable int m_filing = 0;      // filed out by a copy: readable meanwhile
    static inline int s_internalReads = 0;
};

// Opens a resident object: eNullObjectId for a null id, ePermanentlyErased
// for an object that no longer exists, eWasErased for an erased object
// without the flag, eWasOpenForWrite when it is open for write,
// eWasOpenForRead for a write open of an object open for read, and
// eOnLockedLayer for a write open of an entity on a locked layer.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Opens the object as the class T: eNotThatKindOfClass (closing it again)
// when it is of another class.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
{
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus status = acdbOpenObject(opened, id, mode, openErased);
    if (status != Acad::eOk)
        return status;
    T* typed = T::cast(opened);
    if (typed == nullptr) {
        opened->close();
        return Acad::eNotThatKindOfClass;
    }
    object = typed;
    return Acad::eOk;
}
