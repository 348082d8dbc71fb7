#pragma once
// An object of a type that no class of the session reads. It holds the
// groups of its record as the file gave them and writes them back
// unchanged, with the CLASSES entry it came with.

#include "arx/db/AcDbObject.h"
#include "arx/db/detail/ProxyClassEntry.h"

class AcDbProxyObject : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbProxyObject)

public:
    AcDbProxyObject();
    explicit AcDbProxyObject(const CString& dxfName, const CString& className = CString(),
                             const CString& applicationName = CString(), int proxyFlags = 0);
    ~AcDbProxyObject() override;

    int proxyFlags() const;
    const wchar_t* originalDxfName() const;
    const wchar_t* originalClassName() const;
    const wchar_t* applicationDescription() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    ProxyClassEntry m_class;
};
