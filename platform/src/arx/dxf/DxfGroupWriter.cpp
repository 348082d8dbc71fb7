#include "arx/dxf/DxfGroupWriter.h"

#include "arx/dxf/DxfGroup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

void DxfGroupWriter::writeCode(int code)
{
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, code);
    (void)ec;
    const auto length = static_cast<std::size_t>(end - buf);
    if (length < 3)
        m_text.append(3 - length, ' ');
    m_text.append(buf, length);
    m_text += '\n';
}

namespace {

// How much text a streaming writer gathers before handing it on.
constexpr std::size_t kPiece = std::size_t(1) << 20;

// Printable ASCII without a caret: written as it is, one byte a character.
bool isPlain(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x20 && c < 0x7F && c != L'^'; });
}

// The shortest text that reads back as the value, with a point or an exponent.
std::string_view formatRealInto(double value, char (&buf)[32])
{
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 2, value);
    (void)ec;
    char* last = end;
    if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *last++ = '.';
        *last++ = '0';
    }
    return std::string_view(buf, static_cast<std::size_t>(last - buf));
}

std::string_view formatHandleInto(std::uint64_t handle, char (&buf)[20])
{
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, handle, 16);
    (void)ec;
    for (char* c = buf; c != end; ++c)
        *c = static_cast<char>(*c >= 'a' && *c <= 'f' ? *c - 'a' + 'A' : *c);
    return std::string_view(buf, static_cast<std::size_t>(end - buf));
}

} // namespace

void DxfGroupWriter::writeString(int code, const CString& text)
{
    if (!isPlain(text.str())) {
        writeUtf8(code, DxfEncodeText(text));
        return;
    }
    writeCode(code);
    m_text.append(text.str().begin(), text.str().end());
    m_text += '\n';
    if (m_sink && m_text.size() >= kPiece)
        flush();
}

void DxfGroupWriter::writeUtf8(int code, std::string_view utf8)
{
    writeCode(code);
    m_text.append(utf8);
    m_text += '\n';
    if (m_sink && m_text.size() >= kPiece)
        flush();
}

bool DxfGroupWriter::flush()
{
    if (!m_sink)
        return true;
    if (!m_sinkFailed && !m_sink(m_text))
        m_sinkFailed = true;
    m_text.clear();
    return !m_sinkFailed;
}

void DxfGroupWriter::writeInt(int code, std::int64_t value)
{
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    writeUtf8(code, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

std::string DxfGroupWriter::formatReal(double value)
{
    char buf[32];
    return std::string(formatRealInto(value, buf));
}

void DxfGroupWriter::writeReal(int code, double value)
{
    if (!std::isfinite(value)) {
        if (m_failedCode == 0)
            m_failedCode = code;
        value = 0.0;
    }
    char buf[32];
    writeUtf8(code, formatRealInto(value, buf));
}

std::string DxfGroupWriter::formatHandle(std::uint64_t handle)
{
    char buf[20];
    return std::string(formatHandleInto(handle, buf));
}

void DxfGroupWriter::writeHandle(int code, std::uint64_t handle)
{
    char buf[20];
    writeUtf8(code, formatHandleInto(handle, buf));
}

void DxfGroupWriter::writePoint(int code, double x, double y, double z)
{
    writePoint(code, x, y);
    writeReal(code + 20, z);
}

void DxfGroupWriter::writePoint(int code, double x, double y)
{
    writeReal(code, x);
    writeReal(code + 10, y);
}
