#include "ScriptText.h"

#include <cerrno>
#include <iconv.h>

namespace {

// The line (from 1) and column (from 1) of a byte offset.
CString where(std::string_view bytes, std::size_t offset)
{
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (bytes[i] == '\n')
            ++line, start = i + 1;
    CString text;
    text.Format(L"line %d, column %d: byte 0x%02X", line, static_cast<int>(offset - start) + 1,
                static_cast<unsigned char>(bytes[offset]));
    return text;
}

// The lines of the bytes, each decoded; a line's "\r" before its "\n" goes.
template <typename DecodeLine>
void splitLines(std::string_view bytes, std::vector<CString>& lines, DecodeLine decode)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(decode(line));
        start = end + 1;
    }
}

// GBK to wide text through iconv.
class GbkConverter {
public:
    GbkConverter() : m_cd(iconv_open("WCHAR_T", "CP936")) {}
    ~GbkConverter()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The offset of the first byte that is no GBK character, or npos with
    // the text in out.
    std::size_t Convert(std::string_view bytes, std::wstring& out) const
    {
        out.assign(bytes.size() + 1, L'\0');
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* to = reinterpret_cast<char*>(out.data());
        std::size_t toLeft = out.size() * sizeof(wchar_t);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(m_cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1))
            return static_cast<std::size_t>(in - bytes.data());
        out.resize(reinterpret_cast<wchar_t*>(to) - out.data());
        return std::string_view::npos;
    }

private:
    iconv_t m_cd;
};

} // namespace

bool ScriptText::Read(std::string_view bytes)
{
    m_lines.clear();
    m_note.Empty();
    m_problem.Empty();
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return ReadUtf16(bytes.substr(2), bytes[0] == '\xFE');
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::size_t wellFormed = CString::WellFormedUtf8Length(bytes);
    if (wellFormed < bytes.size())
        return ReadGbk(bytes, where(bytes, wellFormed));
    splitLines(bytes, m_lines, [](std::string_view line) { return CString::FromUtf8(line); });
    return true;
}

bool ScriptText::ReadUtf16(std::string_view bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0) {
        m_problem = L"its UTF-16 text ends in half a character";
        return false;
    }
    CString line;
    int number = 1;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto unit = [&](std::size_t at) -> char32_t {
            const auto high = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
            const auto low = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
            return static_cast<char32_t>(high << 8 | low);
        };
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 2 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            m_problem.Format(L"line %d of its UTF-16 text has a lone surrogate (0x%04X)", number,
                             static_cast<unsigned>(c));
            m_lines.clear();
            return false;
        }
        if (c == U'\n') {
            AddLine(line);
            line.Empty();
            ++number;
        } else {
            line += CString(static_cast<wchar_t>(c));
        }
    }
    if (!line.IsEmpty())
        AddLine(line);
    return true;
}

bool ScriptText::ReadGbk(std::string_view bytes, const CString& utf8Fault)
{
    const GbkConverter gbk;
    if (!gbk.IsOpen()) {
        m_problem = L"it is not UTF-8 (" + utf8Fault + L"), and GBK cannot be read here";
        return false;
    }
    std::size_t fault = std::string_view::npos;
    splitLines(bytes, m_lines, [&](std::string_view line) {
        std::wstring text;
        const std::size_t at = gbk.Convert(line, text);
        if (at != std::string_view::npos && fault == std::string_view::npos)
            fault = static_cast<std::size_t>(line.data() - bytes.data()) + at;
        return CString(std::move(text));
    });
    if (fault != std::string_view::npos) {
        m_lines.clear();
        m_problem = L"it is neither UTF-8 (" + utf8Fault + L") nor GBK (" + where(bytes, fault) + L")";
        return false;
    }
    m_note = L"it is not UTF-8 (" + utf8Fault + L"): read as GBK (code page 936)";
    return true;
}

void ScriptText::AddLine(CString line)
{
    if (!line.IsEmpty() && line[line.GetLength() - 1] == L'\r')
        line = line.Left(line.GetLength() - 1);
    m_lines.push_back(std::move(line));
}
