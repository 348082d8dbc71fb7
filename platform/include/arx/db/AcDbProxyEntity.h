#pragma once
// An entity of a record no class of the session reads: a type of another
// program or a DIMENSION subclass the stand-in does not model, a type the
// drawing's CLASSES section names while its application is not loaded, or a
// record its class refuses (Acad::eMakeMeProxy, e.g. a newer version). It
// writes the record back unchanged, under the original record type, with
// the CLASSES entry it came with.
//
// Read from a DXF file, every group of the record is kept as the file gave
// it (the filer keeps them on the object) and the proxy knows only its
// layer. Read through another DXF filer, the AcDbEntity part is read as
// usual and the groups after it, up to the extended data, are kept as
// values. Both survive a copy.

#include "arx/db/AcDbEntity.h"
#include "arx/db/detail/ProxyClassEntry.h"
#include "arx/db/detail/ResItem.h"

class AcDbProxyEntity : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity)

public:
    AcDbProxyEntity();
    explicit AcDbProxyEntity(const CString& dxfName, const CString& className = CString(),
                             const CString& applicationName = CString(), int proxyFlags = 0);
    ~AcDbProxyEntity() override;

    int proxyFlags() const;
    // The class of the CLASSES entry, else the last subclass marker of the
    // record ("AcDbMText"); empty when none.
    const wchar_t* originalClassName() const;
    // The record type of the file ("MTEXT", "HATCH", "AXISDIM", ...).
    const wchar_t* originalDxfName() const;
    const wchar_t* applicationDescription() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // Reads up to the extended data (all of the record from a DXF file).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    Acad::ErrorStatus readValues(AcDbDxfFiler* filer);

    ProxyClassEntry m_class;
    ResItemList m_groups; // the groups after the AcDbEntity part, when not kept verbatim
};
