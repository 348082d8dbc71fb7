#include "grid/AxisXMLFile.h"

#include "base/QvFile.h"

#include <algorithm>

CString CAxisXMLFile::Decode(std::string_view bytes) { return qvcommon::DecodeFileText(bytes); }
int CAxisXMLFile::Read(const CString& path, CString& text) { return qvcommon::GetFileContent(path, text); }
int CAxisXMLFile::Write(const CString& path, const CString& text) { return qvcommon::SaveFileContent(path, text); }

CString CAxisXMLFile::EnsureExtension(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    if (path.IsEmpty() || path.Mid(slash + 1).Find(L'.') >= 0)
        return path;
    return path + L".axis";
}
