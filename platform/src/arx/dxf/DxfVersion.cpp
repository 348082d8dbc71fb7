#include "arx/dxf/DxfVersion.h"

#include "arx/dxf/DxfCodePage.h"
#include "arx/dxf/DxfError.h"

#include <algorithm>
#include <cctype>

namespace {

[[noreturn]] void refuse(const CString& fileName, int line, const CString& what)
{
    CString message;
    if (line > 0)
        message.Format(L"%s, line %d: %s", fileName.GetString(), line, what.GetString());
    else
        message.Format(L"%s: %s", fileName.GetString(), what.GetString());
    throw DxfError(message, DxfError::Kind::kVersion);
}

bool isBinaryDxf(const std::string& text) { return text.compare(0, 18, "AutoCAD Binary DXF") == 0; }

// A DWG starts with its version ("AC1015") and goes on in binary.
bool isDwg(const std::string& text)
{
    if (text.size() < 6 || text.compare(0, 2, "AC") != 0)
        return false;
    const std::string start = text.substr(0, std::min<std::size_t>(text.size(), 128));
    return start.find('\0') != std::string::npos;
}

} // namespace

int DxfVersion::Check(const std::string& text, const CString& fileName)
{
    if (isBinaryDxf(text))
        refuse(fileName, 0, L"binary DXF is not read; save the drawing as ASCII DXF");
    if (isDwg(text))
        refuse(fileName, 0, L"DWG files are not read; save the drawing as DXF");
    int line = 0;
    const std::string version = DxfCodePage::HeaderValue(text, "$ACADVER", &line);
    if (version.empty())
        return 0;
    const bool numbered = version.size() == 6 && version.compare(0, 2, "AC") == 0 &&
                          std::all_of(version.begin() + 2, version.end(), [](char c) { return std::isdigit(c) != 0; });
    const int number = numbered ? std::stoi(version.substr(2)) : 0;
    if (number < kR12)
        refuse(fileName, line,
               L"drawing format " + CString::FromUtf8(version) + L" is not read (R12, AC1009, or later is needed)");
    return number;
}
