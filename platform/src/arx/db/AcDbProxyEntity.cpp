#include "arx/db/AcDbProxyEntity.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/DxfProxyGroups.h"
#include "arx/db/ResItemFiling.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0, 0, 0, ACAD_PROXY_ENTITY, AutoCAD)

AcDbProxyEntity::AcDbProxyEntity() : AcDbProxyEntity(L"ACAD_PROXY_ENTITY") {}

AcDbProxyEntity::AcDbProxyEntity(const CString& dxfName, const CString& className, const CString& applicationName,
                                 int proxyFlags)
    : m_class{dxfName, className, applicationName, proxyFlags}
{
}

AcDbProxyEntity::~AcDbProxyEntity() = default;

// What the proxy came with never changes, so it reads without an open.

int AcDbProxyEntity::proxyFlags() const { return m_class.proxyFlags; }

const wchar_t* AcDbProxyEntity::originalClassName() const { return m_class.className.GetString(); }

const wchar_t* AcDbProxyEntity::originalDxfName() const { return m_class.dxfName.GetString(); }

const wchar_t* AcDbProxyEntity::applicationDescription() const { return m_class.applicationName.GetString(); }

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfProxyGroups::dwgOut(filer, m_class, *this);
    dwgOutItems(filer, m_groups);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    ProxyClassEntry entry;
    if (DxfProxyGroups::dwgIn(filer, entry, *this) != Acad::eOk)
        return filer->filerStatus();
    ResItemList groups = dwgInItems(filer);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_class = std::move(entry);
    m_groups = std::move(groups);
    return Acad::eOk;
}

// Groups kept verbatim are written back by the DXF file writer itself.
Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (!keptDxfGroups().empty()) {
        DxfProxyGroups::writeMissingHandle(filer, *this);
        return filer->filerStatus();
    }
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    for (const ResItem& item : m_groups.items())
        filer->writeItem(item);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    bool inEntity = false;
    const Acad::ErrorStatus kept = DxfProxyGroups::keepAll(filer, m_class, [&](const ResItem& item) {
        if (item.code == AcDb::kDxfSubclass)
            inEntity = item.text == L"AcDbEntity";
        else if (inEntity && item.code == AcDb::kDxfLayerName)
            setLayer(item.text);
    });
    if (kept != Acad::eNotApplicable)
        return kept;
    return readValues(filer);
}

Acad::ErrorStatus AcDbProxyEntity::readValues(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItemList groups;
    ResItem item;
    CString marker;
    while (!filer->atExtendedData() && filer->readItem(item) == Acad::eOk) {
        if (item.code == AcDb::kDxfSubclass)
            marker = item.text;
        groups.append(item);
    }
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (m_class.className.IsEmpty())
        m_class.className = marker;
    m_groups = std::move(groups);
    return Acad::eOk;
}
