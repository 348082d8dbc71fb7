#include "arx/db/AcDbProxyEntity.h"

#include "arx/db/DxfProxyGroups.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0, 0, 0, ACAD_PROXY_ENTITY, AutoCAD)

AcDbProxyEntity::AcDbProxyEntity() : m_dxfName(L"ACAD_PROXY_ENTITY") {}

AcDbProxyEntity::AcDbProxyEntity(const CString& dxfName) : m_dxfName(dxfName) {}

AcDbProxyEntity::~AcDbProxyEntity() = default;

const wchar_t* AcDbProxyEntity::originalDxfName() const
{
    assertReadEnabled();
    return m_dxfName.GetString();
}

const wchar_t* AcDbProxyEntity::originalClassName() const
{
    assertReadEnabled();
    return m_className.GetString();
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    bool inEntity = false;
    return DxfProxyGroups::keepAll(filer, m_className, [&](const ResItem& item) {
        if (item.code == AcDb::kDxfSubclass)
            inEntity = item.text == L"AcDbEntity";
        else if (inEntity && item.code == AcDb::kDxfLayerName)
            setLayer(item.text);
    });
}

// The groups are written back as kept.
Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    return filer->filerStatus();
}
