#include "arx/dxf/DxfOutFiler.h"

#include "arx/dxf/DxfGroup.h"

#include <algorithm>

std::vector<int> DxfOutFiler::FlatPointCodes(const CString& dxfName)
{
    if (dxfName == L"LWPOLYLINE")
        return {10};
    if (dxfName == L"VPORT")
        return {10, 11, 12, 13, 14, 15};
    if (dxfName == L"VIEW")
        return {10};
    if (dxfName == L"LAYOUT")
        return {10, 11};
    return {};
}

void DxfOutFiler::beginRecord(const CString& dxfName)
{
    m_flatCodes = FlatPointCodes(dxfName);
    m_dimensionBlock.Empty();
    m_inDimension = false;
    m_kept = nullptr;
    m_subclass.Empty();
    m_keptDone.clear();
    m_out.writeString(0, dxfName);
}

void DxfOutFiler::writeVerbatim(const DxfVerbatimGroup& group) { m_out.writeUtf8(group.code, group.raw); }

void DxfOutFiler::writeKept(const CString& subclass)
{
    if (m_kept == nullptr)
        return;
    m_keptDone.resize(m_kept->size(), false);
    for (std::size_t i = 0; i < m_kept->size(); ++i) {
        if (!m_keptDone[i] && (*m_kept)[i].subclass == subclass) {
            writeVerbatim((*m_kept)[i]);
            m_keptDone[i] = true;
        }
    }
}

void DxfOutFiler::endFields()
{
    writeKept(m_subclass);
    if (m_kept == nullptr)
        return;
    for (std::size_t i = 0; i < m_kept->size(); ++i) {
        if (!m_keptDone[i])
            writeVerbatim((*m_kept)[i]);
    }
    m_kept = nullptr;
}

bool DxfOutFiler::isFlat(int code) const
{
    return std::find(m_flatCodes.begin(), m_flatCodes.end(), code) != m_flatCodes.end();
}

std::string DxfOutFiler::handleOf(AcDbObjectId id) const
{
    if (!id.isValid() || id.isErased() || id.database() != m_database || (m_isWritten && !m_isWritten(id)))
        return "0";
    return DxfGroupWriter::formatHandle(id.handle().value());
}

Acad::ErrorStatus DxfOutFiler::readGroup(ResItem& item)
{
    (void)item;
    return Acad::eNotApplicable;
}

bool DxfOutFiler::placeDimensionBlock(const ResItem& item)
{
    if (m_dimensionBlock.IsEmpty())
        return false;
    if (item.code == AcDb::kDxfSubclass) {
        m_inDimension = item.text == L"AcDbDimension";
        m_out.writeString(item.code, item.text);
        if (m_inDimension)
            m_out.writeString(2, m_dimensionBlock);
        return true;
    }
    return m_inDimension && item.code == 2;
}

Acad::ErrorStatus DxfOutFiler::writeGroup(const ResItem& item, int precision)
{
    (void)precision; // reals are always written exactly
    if (item.code == AcDb::kDxfSubclass && m_kept != nullptr) {
        writeKept(m_subclass);
        m_subclass = item.text;
    }
    if (placeDimensionBlock(item))
        return Acad::eOk;
    switch (item.kind()) {
    case ResKind::kString:
        if (DxfKindOf(item.code) == DxfKind::kHandle) {
            const AcDbHandle handle(item.text.GetString());
            m_out.writeHandle(item.code, handle.value());
        } else {
            m_out.writeString(item.code, item.text);
        }
        return Acad::eOk;
    case ResKind::kReal:
        m_out.writeReal(item.code, item.real);
        return Acad::eOk;
    case ResKind::kPoint:
        if (isFlat(item.code))
            m_out.writePoint(item.code, item.point.x, item.point.y);
        else
            m_out.writePoint(item.code, item.point);
        return Acad::eOk;
    case ResKind::kInt16:
    case ResKind::kInt32:
    case ResKind::kInt64:
        m_out.writeInt(item.code, item.integer);
        return Acad::eOk;
    case ResKind::kName:
        m_out.writeUtf8(item.code, handleOf(item.id));
        return Acad::eOk;
    case ResKind::kBinary: {
        static const char digits[] = "0123456789ABCDEF";
        std::string hex;
        for (unsigned char b : item.bytes) {
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        m_out.writeUtf8(item.code, hex);
        return Acad::eOk;
    }
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
    return Acad::eInvalidDxfCode;
}
