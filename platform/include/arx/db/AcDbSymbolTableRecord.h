#pragma once
// A named record of a symbol table. Names are unique in their table
// without regard to case.

#include "arx/db/AcDbObject.h"
#include "mfc/String.h"

struct ResItem;

class AcDbSymbolTableRecord : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)

public:
    ~AcDbSymbolTableRecord() override;

    Acad::ErrorStatus getName(const wchar_t*& name) const;
    Acad::ErrorStatus getName(CString& name) const;
    // A new copy the caller frees with acutDelString.
    Acad::ErrorStatus getName(wchar_t*& name) const;
    const CString& name() const { return m_name; }
    // eInvalidSymbolTableName for an empty name or one with a character the
    // host refuses (<>/\":;?,|=` and *, which is kept for anonymous names),
    // eDuplicateRecordName when another record of the table has the name.
    Acad::ErrorStatus setName(const wchar_t* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    static bool isValidName(const CString& name, bool allowAnonymous);

protected:
    AcDbSymbolTableRecord();
    Acad::ErrorStatus subErase(bool erasing) override;

    // The DXF subclass name of the concrete record ("AcDbLayerTableRecord").
    virtual const wchar_t* recordSubclassName() const { return L"AcDbSymbolTableRecord"; }
    // The DXF standard flags (group 70) of the record.
    virtual Adesk::Int16 standardFlags() const { return 0; }
    virtual void setStandardFlags(Adesk::Int16 flags) { (void)flags; }
    // Takes a flags group that other writers put after other groups of the
    // record: false for any other group.
    bool readStandardFlags(const ResItem& item);

private:
    friend class AcDbSymbolTable;
    CString m_name;
};
