#include "arx/db/AcDbProxyObject.h"

#include "arx/db/DxfProxyGroups.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0, 0, 0, ACAD_PROXY_OBJECT, AutoCAD)

AcDbProxyObject::AcDbProxyObject() : m_dxfName(L"ACAD_PROXY_OBJECT") {}

AcDbProxyObject::AcDbProxyObject(const CString& dxfName) : m_dxfName(dxfName) {}

AcDbProxyObject::~AcDbProxyObject() = default;

const wchar_t* AcDbProxyObject::originalDxfName() const
{
    assertReadEnabled();
    return m_dxfName.GetString();
}

const wchar_t* AcDbProxyObject::originalClassName() const
{
    assertReadEnabled();
    return m_className.GetString();
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    return DxfProxyGroups::keepAll(filer, m_className, nullptr);
}

// The groups are written back as kept.
Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    return filer->filerStatus();
}
