#include "arx/dxf/DxfRecordTypes.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbLinetypeTableRecord.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/db/AcDbProxyObject.h"
#include "arx/db/AcDbRegAppTableRecord.h"
#include "arx/db/AcDbTextStyleTableRecord.h"
#include "arx/db/AcDbUCSTableRecord.h"
#include "arx/db/AcDbViewTableRecord.h"
#include "arx/db/AcDbViewportTableRecord.h"
#include "arx/db/AcDbXrecord.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Named {
    AcRxClass* (*desc)();
    const wchar_t* name;
};

// Classes registered without a DXF name of their own.
const Named kNamed[] = {
    {&AcDbDictionary::desc, L"DICTIONARY"},         {&AcDbXrecord::desc, L"XRECORD"},
    {&AcDbViewportTableRecord::desc, L"VPORT"},     {&AcDbLinetypeTableRecord::desc, L"LTYPE"},
    {&AcDbLayerTableRecord::desc, L"LAYER"},        {&AcDbTextStyleTableRecord::desc, L"STYLE"},
    {&AcDbViewTableRecord::desc, L"VIEW"},          {&AcDbUCSTableRecord::desc, L"UCS"},
    {&AcDbRegAppTableRecord::desc, L"APPID"},       {&AcDbDimStyleTableRecord::desc, L"DIMSTYLE"},
    {&AcDbBlockTableRecord::desc, L"BLOCK_RECORD"},
};

const wchar_t* const kBuiltIn[] = {
    L"3DFACE",   L"ARC",   L"ATTDEF",     L"ATTRIB",  L"BLOCK",  L"CIRCLE",     L"DIMENSION",    L"ELLIPSE",
    L"ENDBLK",   L"HATCH", L"INSERT",     L"LEADER",  L"LINE",   L"LWPOLYLINE", L"MTEXT",        L"POINT",
    L"POLYLINE", L"RAY",   L"SEQEND",     L"SOLID",   L"SPLINE", L"TEXT",       L"TRACE",        L"VERTEX",
    L"VIEWPORT", L"XLINE", L"DICTIONARY", L"XRECORD", L"GROUP",  L"LAYOUT",     L"VPORT",        L"LTYPE",
    L"LAYER",    L"STYLE", L"VIEW",       L"UCS",     L"APPID",  L"DIMSTYLE",   L"BLOCK_RECORD",
};

} // namespace

CString DxfRecordTypes::NameOf(const AcRxClass* objectClass)
{
    if (objectClass == nullptr)
        return CString();
    for (const Named& n : kNamed) {
        if (objectClass == n.desc())
            return n.name;
    }
    return objectClass->dxfName();
}

CString DxfRecordTypes::NameOf(const AcDbObject* object)
{
    ProxyClassEntry proxy;
    if (ProxyClass(object, proxy))
        return proxy.dxfName;
    return object != nullptr ? NameOf(object->isA()) : CString();
}

bool DxfRecordTypes::ProxyClass(const AcDbObject* object, ProxyClassEntry& entry)
{
    if (const auto* proxy = AcDbProxyEntity::cast(object)) {
        entry = ProxyClassEntry{proxy->originalDxfName(), proxy->originalClassName(), proxy->applicationDescription(),
                                proxy->proxyFlags()};
        return true;
    }
    if (const auto* proxy = AcDbProxyObject::cast(object)) {
        entry = ProxyClassEntry{proxy->originalDxfName(), proxy->originalClassName(), proxy->applicationDescription(),
                                proxy->proxyFlags()};
        return true;
    }
    return false;
}

const AcRxClass* DxfRecordTypes::ClassOf(const CString& type)
{
    for (const Named& n : kNamed) {
        if (type == n.name)
            return n.desc();
    }
    return acrxFindClassByDxfName(type);
}

AcDbObject* DxfRecordTypes::Create(const CString& type, int dimensionType)
{
    if (type == L"DIMENSION")
        return AcDbDimension::createForDxfType(dimensionType);
    return CreateOf(ClassOf(type));
}

AcDbObject* DxfRecordTypes::CreateOf(const AcRxClass* found)
{
    if (found == nullptr)
        return nullptr;
    AcRxObject* made = found->create();
    AcDbObject* object = AcDbObject::cast(made);
    if (object == nullptr)
        delete made;
    return object;
}

bool DxfRecordTypes::IsBuiltIn(const CString& type)
{
    // Asked for every record: the names sorted once, then searched.
    static const auto sorted = [] {
        std::array<std::wstring_view, std::size(kBuiltIn)> names;
        std::copy(std::begin(kBuiltIn), std::end(kBuiltIn), names.begin());
        std::sort(names.begin(), names.end());
        return names;
    }();
    return std::binary_search(sorted.begin(), sorted.end(), std::wstring_view(type.str()));
}

const std::vector<DxfRecordTypes::Table>& DxfRecordTypes::Tables()
{
    static const std::vector<Table> tables = {
        {"VPORT", &AcDbDatabase::viewportTableId},     {"LTYPE", &AcDbDatabase::linetypeTableId},
        {"LAYER", &AcDbDatabase::layerTableId},        {"STYLE", &AcDbDatabase::textStyleTableId},
        {"VIEW", &AcDbDatabase::viewTableId},          {"UCS", &AcDbDatabase::UCSTableId},
        {"APPID", &AcDbDatabase::regAppTableId},       {"DIMSTYLE", &AcDbDatabase::dimStyleTableId},
        {"BLOCK_RECORD", &AcDbDatabase::blockTableId},
    };
    return tables;
}
