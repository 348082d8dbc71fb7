#include "arx/db/AcDbProxyObject.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/DxfProxyGroups.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0, 0, 0, ACAD_PROXY_OBJECT, AutoCAD)

AcDbProxyObject::AcDbProxyObject() : AcDbProxyObject(L"ACAD_PROXY_OBJECT") {}

AcDbProxyObject::AcDbProxyObject(const CString& dxfName, const CString& className, const CString& applicationName,
                                 int proxyFlags)
    : m_class{dxfName, className, applicationName, proxyFlags}
{
}

AcDbProxyObject::~AcDbProxyObject() = default;

// What the proxy came with never changes, so it reads without an open.

int AcDbProxyObject::proxyFlags() const { return m_class.proxyFlags; }

const wchar_t* AcDbProxyObject::originalDxfName() const { return m_class.dxfName.GetString(); }

const wchar_t* AcDbProxyObject::originalClassName() const { return m_class.className.GetString(); }

const wchar_t* AcDbProxyObject::applicationDescription() const { return m_class.applicationName.GetString(); }

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfProxyGroups::dwgOut(filer, m_class, *this);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    return DxfProxyGroups::dwgIn(filer, m_class, *this);
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = DxfProxyGroups::keepAll(filer, m_class, nullptr);
    if (status == Acad::eNotApplicable)
        filer->setError(Acad::eNotApplicable, L"\nError: a proxy is read only from a DXF file");
    return status;
}

// The groups are written back as kept.
Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    DxfProxyGroups::writeMissingHandle(filer, *this);
    return filer->filerStatus();
}
