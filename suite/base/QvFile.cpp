#include "base/QvFile.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File open(const CString& path, const char* mode)
{
    return File(std::fopen(path.ToUtf8().c_str(), mode));
}

char32_t unitAt(std::string_view bytes, std::size_t i, bool bigEndian)
{
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
}

CString decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::wstring out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unitAt(bytes, i, bigEndian);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(bytes, i + 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        out += static_cast<wchar_t>(c);
    }
    return CString(std::move(out));
}

bool startsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

} // namespace

namespace qvcommon {

CString DecodeFileText(std::string_view bytes)
{
    if (startsWith(bytes, "\xFF\xFE"))
        return decodeUtf16(bytes.substr(2), false);
    if (startsWith(bytes, "\xFE\xFF"))
        return decodeUtf16(bytes.substr(2), true);
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return CString::FromUtf8(bytes);
}

int GetFileContent(const CString& path, CString& text)
{
    text.Empty();
    File file = open(path, "rb");
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file.get());
    if (size < 0 || size > kMaxFileBytes || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return 0;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return 0;
    text = DecodeFileText(bytes);
    return 1;
}

int SaveFileContent(const CString& path, const CString& text)
{
    File file = open(path, "wb");
    if (!file)
        return 0;
    const std::string bytes = text.ToUtf8();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return written && std::fclose(file.release()) == 0 ? 1 : 0;
}

} // namespace qvcommon
