#include "arx/db/AcDbProxyEntity.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/ResItemFiling.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0)

AcDbProxyEntity::AcDbProxyEntity() = default;

AcDbProxyEntity::AcDbProxyEntity(const wchar_t* dxfName, const wchar_t* className, const wchar_t* applicationName,
                                 int proxyFlags)
    : m_dxfName(dxfName), m_className(className), m_applicationName(applicationName), m_proxyFlags(proxyFlags)
{
}

AcDbProxyEntity::~AcDbProxyEntity() = default;

// What the proxy came with never changes, so it reads without an open.

int AcDbProxyEntity::proxyFlags() const
{
    return m_proxyFlags;
}

const wchar_t* AcDbProxyEntity::originalClassName() const
{
    return m_className.GetString();
}

const wchar_t* AcDbProxyEntity::originalDxfName() const
{
    return m_dxfName.GetString();
}

const wchar_t* AcDbProxyEntity::applicationDescription() const
{
    return m_applicationName.GetString();
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeString(m_dxfName.GetString());
    filer->writeString(m_className.GetString());
    filer->writeString(m_applicationName.GetString());
    filer->writeInt32(m_proxyFlags);
    dwgOutItems(filer, m_groups);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    CString dxfName, className, applicationName;
    Adesk::Int32 flags = 0;
    filer->readString(dxfName);
    filer->readString(className);
    filer->readString(applicationName);
    filer->readInt32(&flags);
    ResItemList groups = dwgInItems(filer);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_dxfName = dxfName;
    m_className = className;
    m_applicationName = applicationName;
    m_proxyFlags = flags;
    m_groups = std::move(groups);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    for (const ResItem& item : m_groups.items())
        filer->writeItem(item);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItemList groups;
    ResItem item;
    while (!filer->atExtendedData() && filer->readItem(item) == Acad::eOk)
        groups.append(item);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_groups = std::move(groups);
    return Acad::eOk;
}
