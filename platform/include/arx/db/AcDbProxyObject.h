#pragma once
// An object of a type that no class of the session reads. It holds the
// groups of its record as the file gave them and writes them back
// unchanged.

#include "arx/db/AcDbObject.h"

class AcDbProxyObject : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbProxyObject)

public:
    AcDbProxyObject();
    explicit AcDbProxyObject(const CString& dxfName);
    ~AcDbProxyObject() override;

    const wchar_t* originalDxfName() const;
    const wchar_t* originalClassName() const;

    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    CString m_dxfName;
    CString m_className;
};
