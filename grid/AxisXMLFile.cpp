#include "grid/AxisXMLFile.h"

#include "base/QvFile.h"

CString CAxisXMLFile::Decode(std::string_view bytes) { return qvcommon::DecodeFileText(bytes); }

int CAxisXMLFile::Read(const CString& path, CString& text, CString* error)
{
    return qvcommon::GetFileContent(path, text, error);
}

int CAxisXMLFile::Write(const CString& path, const CString& text) { return qvcommon::SaveFileContent(path, text); }
