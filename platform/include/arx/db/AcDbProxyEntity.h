#pragma once
// An entity of a record no registered class reads: a type the drawing's
// CLASSES section names while its application is not loaded, or a record
// its class refuses (Acad::eMakeMeProxy, e.g. a newer version). It keeps
// the record's groups after its AcDbEntity part as they were read and
// writes them back unchanged, under the original record type, with the
// CLASSES entry it came with. The drawing reader makes them.

#include "arx/db/AcDbEntity.h"
#include "arx/db/detail/ResItem.h"

class AcDbProxyEntity : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity)

public:
    AcDbProxyEntity();
    AcDbProxyEntity(const wchar_t* dxfName, const wchar_t* className, const wchar_t* applicationName,
                    int proxyFlags);
    ~AcDbProxyEntity() override;

    int proxyFlags() const;
    const wchar_t* originalClassName() const;
    const wchar_t* originalDxfName() const;
    const wchar_t* applicationDescription() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // Reads up to the extended data.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    CString m_dxfName;
    CString m_className;
    CString m_applicationName;
    int m_proxyFlags = 0;
    ResItemList m_groups;
};
