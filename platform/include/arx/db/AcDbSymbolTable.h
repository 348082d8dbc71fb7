#pragma once
// A symbol table: records in the order they were added, found by name
// without regard to case. Records are added with add() while the table is
// open for write.

#include "arx/db/AcDbSymbolTableRecord.h"

#include <unordered_map>
#include <vector>

class AcDbSymbolTableIterator;

class AcDbSymbolTable : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable)

public:
    ~AcDbSymbolTable() override;

    // eKeyNotFound when there is no (non-erased, unless asked) record.
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id, bool getErasedRecord = false) const;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
    bool has(const wchar_t* name) const;
    bool has(AcDbObjectId id) const;

    // Adds a new record: eNotOpenForWrite unless the table is open for write,
    // eWrongObjectType for a record of another table, eAlreadyInDb for a
    // resident record, eInvalidSymbolTableName, eDuplicateRecordName. A name
    // "*X" (an asterisk and one letter, e.g. "*D", "*U") gets a number added
    // that makes it unique.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);

    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // The records in order, erased ones included.
    const std::vector<AcDbObjectId>& recordIds() const { return m_records; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcDbSymbolTable();
    // Whether the record belongs in this table.
    virtual bool acceptsRecord(const AcDbSymbolTableRecord* record) const = 0;

    template <class Record>
    Acad::ErrorStatus getRecordAs(const wchar_t* name, Record*& record, AcDb::OpenMode mode, bool openErased) const
    {
        AcDbObjectId id;
        const Acad::ErrorStatus status = getAt(name, id, openErased);
        if (status != Acad::eOk)
            return status;
        return acdbOpenObject(record, id, mode, openErased);
    }

private:
    friend class AcDbSymbolTableRecord;
    friend class AcDbDatabase;
    friend class DxfDatabaseAccess; // the DXF reader (arx/dxf)
    static CString folded(const CString& name);
    CString uniqueAnonymousName(const CString& prefix);
    Acad::ErrorStatus insert(AcDbObjectId& id, AcDbSymbolTableRecord* record);
    void recordRenamed(const AcDbSymbolTableRecord* record, const CString& oldName);
    void recordErased(const AcDbSymbolTableRecord* record, bool erased);
    bool nameTakenByOther(const CString& name, AcDbObjectId self) const;

    std::vector<AcDbObjectId> m_records;
    std::unordered_map<std::wstring, AcDbObjectId> m_index; // folded name -> live record
    int m_anonymousCounter = 0;
};
