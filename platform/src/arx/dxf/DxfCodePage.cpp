#include "arx/dxf/DxfCodePage.h"

#include "arx/dxf/DxfError.h"
#include "arx/dxf/DxfVersion.h"

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <iconv.h>

namespace {

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

[[noreturn]] void fail(const CString& fileName, int line, const CString& what)
{
    CString message;
    message.Format(L"%s, line %d: %s", fileName.GetString(), line, what.GetString());
    throw DxfError(message, DxfError::Kind::kEncoding);
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// \U+XXXX (four hex digits) decoded; a surrogate or a short escape stays as written.
std::string decodeEscapes(const std::string& line)
{
    if (line.find("\\U+") == std::string::npos)
        return line;
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, 3, "\\U+") == 0 && i + 7 <= line.size() && isHex(line[i + 3]) && isHex(line[i + 4]) &&
            isHex(line[i + 5]) && isHex(line[i + 6])) {
            const unsigned long c = std::strtoul(line.substr(i + 3, 4).c_str(), nullptr, 16);
            if (c != 0 && (c < 0xD800 || c > 0xDFFF)) {
                out += CString(std::wstring(1, static_cast<wchar_t>(c))).ToUtf8();
                i += 7;
                continue;
            }
        }
        out += line[i++];
    }
    return out;
}

bool isAscii(const std::string& text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool convertLine(iconv_t converter, const std::string& line, std::string& out)
{
    if (isAscii(line)) {
        out += line;
        return true;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string buffer(line.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(line.data());
    std::size_t inLeft = line.size();
    char* to = buffer.data();
    std::size_t toLeft = buffer.size();
    if (iconv(converter, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return false;
    if (iconv(converter, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1))
        return false;
    out.append(buffer.data(), buffer.size() - toLeft);
    return true;
}

} // namespace

std::string DxfCodePage::IconvName(const std::string& dwgCodePage)
{
    std::string page = dwgCodePage;
    for (char& c : page)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    static const char* const kPages[] = {"936",  "950",  "932",  "949",  "874",  "1250", "1251",
                                         "1252", "1253", "1254", "1255", "1256", "1257", "1258"};
    for (const char* number : kPages) {
        if (page == std::string("ANSI_") + number)
            return std::string("CP") + number;
    }
    // The DOS pages and plain ASCII of R12 and R14 files.
    static const char* const kDosPages[] = {"437", "850", "852", "855", "857", "860", "861", "863",
                                            "864", "865", "866", "869", "932", "936", "949", "950"};
    for (const char* number : kDosPages) {
        if (page == std::string("DOS") + number)
            return std::string("CP") + number;
    }
    if (page == "ASCII")
        return "CP1252";
    return std::string();
}

std::string DxfCodePage::HeaderValue(const std::string& text, const char* variable, int* line)
{
    const std::string name = std::string("\n") + variable;
    std::size_t at = text.find(name);
    const std::size_t end = text.find("\nENDSEC");
    if (at == std::string::npos || (end != std::string::npos && at > end))
        return std::string();
    // The variable's line, its group's code line, then the value line.
    for (int skip = 0; skip < 2 && at != std::string::npos; ++skip)
        at = text.find('\n', at + 1);
    if (at == std::string::npos)
        return std::string();
    const std::size_t stop = text.find('\n', at + 1);
    std::string value = text.substr(at + 1, stop == std::string::npos ? std::string::npos : stop - at - 1);
    if (line != nullptr)
        *line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 2;
    while (!value.empty() && (value.back() == '\r' || value.back() == ' '))
        value.pop_back();
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return value;
}

std::string DxfCodePage::Prepare(std::string text, const CString& fileName, int version)
{
    if (version >= DxfVersion::kR2007)
        return text;
    // A file without a version is taken as UTF-8 when it is valid as such.
    if (version == 0 && CString::FromUtf8(text).ToUtf8() == text)
        return text;
    std::string page = HeaderValue(text, "$DWGCODEPAGE");
    if (page.empty())
        page = "ANSI_1252";
    const std::string name = IconvName(page);
    const CString pageName = CString::FromUtf8(page);
    std::unique_ptr<void, IconvCloser> converter;
    if (!name.empty()) {
        const iconv_t handle = iconv_open("UTF-8", name.c_str());
        if (handle != reinterpret_cast<iconv_t>(-1))
            converter.reset(handle);
    }
    if (!converter)
        fail(fileName, 1, L"code page " + pageName + L" ($DWGCODEPAGE) is not supported");
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    int line = 1;
    for (std::size_t begin = 0; begin < text.size(); ++line) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(begin, end - begin);
        std::string converted;
        if (!convertLine(static_cast<iconv_t>(converter.get()), part, converted))
            fail(fileName, line, L"the text is not valid in code page " + pageName);
        out += decodeEscapes(converted);
        if (end < text.size())
            out += '\n';
        begin = end + 1;
    }
    return out;
}
