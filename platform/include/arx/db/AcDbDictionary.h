#pragma once
// A dictionary of database objects by key (keys compare without regard to
// case). It owns its entries: an entry set into a resident dictionary is
// added to the database; entries of a dictionary not yet resident are held
// and added with it.

#include "arx/db/AcDbObject.h"
#include "arx/db/detail/SharedName.h"
#include "mfc/String.h"

#include <vector>

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbDictionary)

public:
    AcDbDictionary();
    ~AcDbDictionary() override;

    // eKeyNotFound when there is no entry.
    Acad::ErrorStatus getAt(const wchar_t* key, AcDbObject*& object, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const wchar_t* key, AcDbObjectId& id) const;
    template <class T>
    Acad::ErrorStatus getAt(const wchar_t* key, T*& object, AcDb::OpenMode mode) const
    {
        AcDbObjectId id;
        const Acad::ErrorStatus status = getAt(key, id);
        return status != Acad::eOk ? status : acdbOpenObject(object, id, mode);
    }
    Acad::ErrorStatus nameAt(AcDbObjectId id, CString& key) const;
    bool has(const wchar_t* key) const;
    bool has(AcDbObjectId id) const;
    int numEntries() const;

    // Sets a new object (not in a database) under the key. An entry of the
    // same key is replaced and its object erased. The object stays open for
    // write; for a resident dictionary the id is set.
    Acad::ErrorStatus setAt(const wchar_t* key, AcDbObject* newValue, AcDbObjectId& id);
    // Takes the entry out; its object stays, without owner (the object of
    // a dictionary not yet resident goes back to the caller, who deletes it).
    Acad::ErrorStatus remove(const wchar_t* key);
    Acad::ErrorStatus remove(const wchar_t* key, AcDbObjectId& id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus setName(const wchar_t* oldKey, const wchar_t* newKey);

    // kDictSorted walks the keys in order, kDictCollated in the order the
    // entries were set.
    AcDbDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictSorted) const;

    struct Entry {
        SharedName key; // one copy of each key for all dictionaries
        AcDbObjectId id;
        AcDbObject* pending = nullptr; // an entry not yet resident
    };
    const std::vector<Entry>& entries() const { return m_entries; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    void subAddedToDatabase(AcDbDatabase* database) override;
    // Erasing a dictionary erases its entries with it.
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    int indexOf(const wchar_t* key) const;
    int indexOf(AcDbObjectId id) const;
    // Whether the entry still names a live object.
    bool isLive(const Entry& entry) const;
    void dropEntryObject(Entry& entry);

    std::vector<Entry> m_entries;
};
