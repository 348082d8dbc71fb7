#pragma once
// An entity of a type that no class of the session reads (another
// program's, or a subclass the stand-in does not model). It holds the
// groups of its record as the file gave them and writes them back
// unchanged; it knows only its layer.

#include "arx/db/AcDbEntity.h"

class AcDbProxyEntity : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity)

public:
    AcDbProxyEntity();
    explicit AcDbProxyEntity(const CString& dxfName);
    ~AcDbProxyEntity() override;

    // The record type of the file ("MTEXT", "HATCH", ...).
    const wchar_t* originalDxfName() const;
    // The last subclass marker of the record ("AcDbMText"); empty when none.
    const wchar_t* originalClassName() const;

    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    CString m_dxfName;
    CString m_className;
};
