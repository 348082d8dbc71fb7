#include "arx/dxf/DxfInFiler.h"

#include "arx/dxf/DxfGroupWriter.h"

#include <algorithm>

namespace {

// The handle as AcDbHandle::asText writes it, into the string's buffer.
void setHandleText(std::uint64_t handle, CString& out)
{
    wchar_t digits[16];
    int length = 0;
    do {
        digits[15 - length++] = L"0123456789ABCDEF"[handle & 0xF];
        handle >>= 4;
    } while (handle != 0);
    wchar_t* buffer = out.GetBuffer(length);
    std::copy(digits + 16 - length, digits + 16, buffer);
    out.ReleaseBuffer(length);
}

} // namespace

DxfInFiler::DxfInFiler(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end, AcDbDatabase* database,
                       Resolver resolver)
    : m_groups(groups),
      m_pos(begin),
      m_end(end),
      m_lastLineIndex(begin > 0 ? begin - 1 : 0),
      m_itemBegin(begin),
      m_database(database),
      m_resolver(std::move(resolver))
{
}

bool DxfInFiler::keepLastItem(const wchar_t* subclass)
{
    if (!m_keeping || m_itemBegin >= m_pos)
        return false;
    for (std::size_t i = m_itemBegin; i < m_pos; ++i) {
        const DxfGroup& g = m_groups[i];
        m_kept.push_back(DxfVerbatimGroup{g.code, std::string(g.raw), CString(subclass)});
        if (g.kind() != DxfKind::kHandle || g.code == 5 || g.code == 105)
            continue;
        // Written as the writer writes handles ("08" as "8"), so that the
        // text does not change when a read back finds the handle remapped.
        std::uint64_t handle = g.handle;
        if (m_remap != nullptr) {
            const auto remapped = m_remap->find(g.handle);
            if (remapped != m_remap->end())
                handle = remapped->second.handle().value();
        }
        m_kept.back().raw = DxfGroupWriter::formatHandle(handle);
    }
    return true;
}

int DxfInFiler::line() const { return m_lastLineIndex < m_groups.size() ? m_groups[m_lastLineIndex].line : 0; }

std::vector<unsigned char> DxfInFiler::bytesOf(std::string_view hex)
{
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return bytes;
}

void DxfInFiler::readPoint(const DxfGroup& x, ResItem& item)
{
    item.point.x = x.real;
    if (m_pos < m_end && m_groups[m_pos].code == x.code + 10) {
        m_lastLineIndex = m_pos;
        item.point.y = m_groups[m_pos++].real;
    } else {
        setError(Acad::eMissingDxfField, L"\nError: group %d without its Y (group %d)", x.code, x.code + 10);
        return;
    }
    if (m_pos < m_end && m_groups[m_pos].code == x.code + 20) {
        m_lastLineIndex = m_pos;
        item.point.z = m_groups[m_pos++].real;
    }
}

Acad::ErrorStatus DxfInFiler::readGroup(ResItem& item)
{
    if (m_pos >= m_end)
        return Acad::eEndOfFile;
    m_lastLineIndex = m_pos;
    m_itemBegin = m_pos;
    const DxfGroup& g = m_groups[m_pos++];
    // Cleared field by field: the text and bytes keep their buffers.
    item.code = g.code;
    item.text.Empty();
    item.real = 0.0;
    item.point = AcGePoint3d();
    item.integer = 0;
    item.id = AcDbObjectId();
    item.bytes.clear();
    switch (item.kind()) {
    case ResKind::kPoint:
        readPoint(g, item);
        break;
    case ResKind::kReal:
        item.real = g.real;
        break;
    case ResKind::kInt16:
    case ResKind::kInt32:
    case ResKind::kInt64:
        item.integer = g.integer;
        break;
    case ResKind::kName:
        item.id = g.handle == 0 ? AcDbObjectId() : m_resolver(g.handle, g.line);
        break;
    case ResKind::kBinary:
        item.bytes = bytesOf(g.raw);
        break;
    case ResKind::kString:
        if (g.kind() == DxfKind::kHandle) {
            setHandleText(g.handle, item.text);
            break;
        }
        DxfDecodeText(g.raw, item.text);
        break;
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
    return filerStatus() == Acad::eOk ? Acad::eOk : filerStatus();
}

Acad::ErrorStatus DxfInFiler::writeGroup(const ResItem& item, int precision)
{
    (void)item;
    (void)precision;
    return Acad::eNotApplicable;
}
