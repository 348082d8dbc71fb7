#include "arx/dxf/DxfGroupWriter.h"

#include "arx/dxf/DxfGroup.h"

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

void DxfGroupWriter::writeString(int code, const CString& text) { writeUtf8(code, DxfEncodeText(text)); }

namespace {

// How much text a streaming writer gathers before handing it on.
constexpr std::size_t kPiece = std::size_t(1) << 20;

} // namespace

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
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    std::string text(buf, end);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

void DxfGroupWriter::writeReal(int code, double value)
{
    if (!std::isfinite(value)) {
        if (m_failedCode == 0)
            m_failedCode = code;
        value = 0.0;
    }
    writeUtf8(code, formatReal(value));
}

std::string DxfGroupWriter::formatHandle(std::uint64_t handle)
{
    char buf[20];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, handle, 16);
    (void)ec;
    std::string text(buf, end);
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    return text;
}

void DxfGroupWriter::writeHandle(int code, std::uint64_t handle) { writeUtf8(code, formatHandle(handle)); }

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
