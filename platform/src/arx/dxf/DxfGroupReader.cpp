#include "arx/dxf/DxfGroupReader.h"

#include "mfc/Utf8Sequence.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool isAscii(std::string_view s)
{
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(std::string_view s)
{
    if (isAscii(s))
        return true;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = Utf8Sequence::WellFormedLength(s, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

bool parseInteger(std::string_view s, std::int64_t& out)
{
    s = trimmed(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

bool parseReal(std::string_view s, double& out)
{
    s = trimmed(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    const auto isRealChar = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    if (s.empty() || !std::all_of(s.begin(), s.end(), isRealChar))
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool parseHex(std::string_view s, std::uint64_t& out)
{
    s = trimmed(s);
    if (s.empty() || s.size() > 16)
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && end == s.data() + s.size();
}

bool isHexBytes(std::string_view s)
{
    s = trimmed(s);
    const auto isHexDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    return s.size() % 2 == 0 && std::all_of(s.begin(), s.end(), isHexDigit);
}

bool inRange(DxfKind kind, std::int64_t v)
{
    switch (kind) {
    case DxfKind::kInt16:
        return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    case DxfKind::kInt32:
        return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    case DxfKind::kBool:
        return v == 0 || v == 1;
    default:
        return true;
    }
}

// A code of at most four digits, spaces around it allowed; -1 for anything
// else (which the full parse then reads or refuses).
int plainCode(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    int code = 0;
    std::size_t digits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
        if (digits == 4)
            return -1;
        code = code * 10 + (s[i] - '0');
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    return digits > 0 && i == s.size() ? code : -1;
}

CString quoted(std::string_view raw)
{
    CString text = CString::FromUtf8(raw.substr(0, 40));
    if (raw.size() > 40)
        text += L"...";
    return L"\"" + text + L"\"";
}

} // namespace

DxfGroupReader::DxfGroupReader(std::string text, const CString& fileName)
    : m_text(std::move(text)),
      m_fileName(fileName)
{
    if (m_text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        m_pos = 3;
}

CString DxfGroupReader::warningText(int line, const CString& what) const
{
    CString message;
    message.Format(L"%s, line %d: %s", m_fileName.GetString(), line, what.GetString());
    return message;
}

void DxfGroupReader::fail(int line, const CString& what, Kind kind) const
{
    throw DxfError(warningText(line, what), kind);
}

void DxfGroupReader::fail(int line, int code, const CString& what, Kind kind) const
{
    CString text;
    text.Format(L"group %d: %s", code, what.GetString());
    fail(line, text, kind);
}

bool DxfGroupReader::readLine(std::string_view& out)
{
    if (m_pos >= m_text.size())
        return false;
    // Lines are short: a plain scan beats a call per line.
    const char* const data = m_text.data();
    const std::size_t size = m_text.size();
    std::size_t end = m_pos;
    while (end < size && data[end] != '\n')
        ++end;
    out = std::string_view(m_text).substr(m_pos, end - m_pos);
    if (!out.empty() && out.back() == '\r')
        out.remove_suffix(1);
    m_pos = end + 1;
    ++m_lineNo;
    return true;
}

int DxfGroupReader::parseCode(std::string_view text, int line) const
{
    const int plain = plainCode(text);
    if (plain >= 0 && DxfKindOf(plain) != DxfKind::kUnknown)
        return plain;
    std::int64_t code = 0;
    if (!parseInteger(text, code))
        fail(line, L"a group code was expected, found " + quoted(text));
    if (code < 0 || code > 9999 || DxfKindOf(static_cast<int>(code)) == DxfKind::kUnknown) {
        CString what;
        what.Format(L"unknown group code %lld", static_cast<long long>(code));
        fail(line, what);
    }
    return static_cast<int>(code);
}

void DxfGroupReader::parseValue(DxfGroup& g) const
{
    const int valueLine = g.line + 1;
    switch (g.kind()) {
    case DxfKind::kReal:
        if (!parseReal(g.raw, g.real))
            fail(valueLine, g.code, quoted(g.raw) + L" is not a number");
        break;
    case DxfKind::kInt16:
    case DxfKind::kInt32:
    case DxfKind::kInt64:
    case DxfKind::kBool:
        if (!parseInteger(g.raw, g.integer))
            fail(valueLine, g.code, quoted(g.raw) + L" is not an integer");
        if (!inRange(g.kind(), g.integer))
            fail(valueLine, g.code, quoted(g.raw) + L" is out of range");
        break;
    case DxfKind::kHandle:
        if (parseHex(g.raw, g.handle))
            break;
        if (trimmed(g.raw).empty())
            g.handle = 0; // no handle, or no reference
        else if (g.code == 340 && isValidUtf8(g.raw))
            g.byName = true;
        else
            fail(valueLine, g.code, quoted(g.raw) + L" is not a handle");
        break;
    case DxfKind::kBinary:
        if (!isHexBytes(g.raw))
            fail(valueLine, g.code, quoted(g.raw) + L" is not hexadecimal data");
        break;
    default:
        if (!isValidUtf8(g.raw))
            fail(valueLine, g.code, L"the text is not valid UTF-8", Kind::kEncoding);
        break;
    }
}

bool DxfGroupReader::readGroup(DxfGroup& g)
{
    for (;;) {
        std::string_view codeText;
        if (!readLine(codeText))
            return false;
        g = DxfGroup();
        g.line = m_lineNo;
        g.code = parseCode(codeText, g.line);
        if (!readLine(g.raw))
            fail(g.line, g.code, L"the file ends before the value", Kind::kStructure);
        parseValue(g);
        if (g.code != 999)
            return true;
    }
}

const DxfGroup& DxfGroupReader::next()
{
    if (m_pushedBack) {
        m_pushedBack = false;
        return m_current;
    }
    if (m_hasAhead) {
        m_hasAhead = false;
        m_current = m_ahead;
        return m_current;
    }
    if (!readGroup(m_current))
        fail(m_lineNo, L"unexpected end of file");
    return m_current;
}

const DxfGroup& DxfGroupReader::peek()
{
    if (m_pushedBack)
        return m_current;
    if (!m_hasAhead) {
        if (!readGroup(m_ahead))
            fail(m_lineNo, L"unexpected end of file");
        m_hasAhead = true;
    }
    return m_ahead;
}

void DxfGroupReader::pushBack() { m_pushedBack = true; }

bool DxfGroupReader::atEnd()
{
    if (m_pushedBack || m_hasAhead)
        return false;
    for (std::size_t i = m_pos; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

void DxfGroupReader::readAll(std::vector<DxfGroup>& groups)
{
    // Room for exactly as many groups as the lines can hold: no regrowth, and
    // a size the allocator can serve again from its heap for the next read.
    const auto lines =
        static_cast<std::size_t>(std::count(m_text.begin() + static_cast<std::ptrdiff_t>(m_pos), m_text.end(), '\n'));
    groups.reserve(groups.size() + lines / 2 + 1);
    while (!atEnd())
        groups.push_back(next());
}
