#include "base/QvFile.h"

#include "arx/AcUt.h"
#include "win/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// What a path names when it is no regular file.
const wchar_t* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return L"is a directory";
    if (S_ISFIFO(mode))
        return L"is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return L"is a device";
    if (S_ISSOCK(mode))
        return L"is a socket";
    return L"is no regular file";
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

int refuse(CString* error, const CString& why)
{
    if (error != nullptr)
        *error = why;
    return 0;
}

bool startsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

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

int GetFileContent(const CString& path, CString& text, CString* error)
{
    text.Empty();
    // Opened without blocking, so that a named pipe is refused, not waited on.
    Descriptor file;
    file.fd = ::open(path.ToUtf8().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0)
        return refuse(error, CString::FromUtf8(std::strerror(errno)));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return refuse(error, CString::FromUtf8(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        return refuse(error, kindOf(info.st_mode));
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse(error, CString::FromUtf8(std::strerror(errno)));
        if (got == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileBytes))
            return refuse(error, L"is larger than 64 MiB");
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    text = DecodeFileText(bytes);
    return 1;
}

int SaveFileContent(const CString& path, const CString& text, CString* error)
{
    CString why;
    if (CFileReplacement::Save(path, text.ToUtf8(), &why))
        return 1;
    if (error != nullptr)
        *error = why;
    else
        acutPrintf(L"\n%s.", why.GetString());
    return 0;
}

} // namespace qvcommon
