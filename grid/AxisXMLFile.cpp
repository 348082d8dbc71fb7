#include "grid/AxisXMLFile.h"

#include "grid/AxisXML.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "base/QvFile.h"

#include <algorithm>

CString CAxisXMLFile::Decode(std::string_view bytes) { return qvcommon::DecodeFileText(bytes); }

int CAxisXMLFile::Read(const CString& path, CString& text, CString* error)
{
    return qvcommon::GetFileContent(path, text, error);
}

std::unique_ptr<CAxisXML> CAxisXMLFile::ReadDefinition(const CString& path, CString* error)
{
    CString text;
    if (Read(path, text, error) == 0)
        return nullptr;
    return LoadDefinition(text);
}

std::unique_ptr<CAxisXML> CAxisXMLFile::LoadDefinition(const CString& text)
{
    std::unique_ptr<CAxisXML> definition;
    if (CAxisXML().GetTypeOf(text) == CAxisXML::AXISTYPE_ARC)
        definition = std::make_unique<CAxisXML_Arc>();
    else
        definition = std::make_unique<CAxisXML_Line>();
    definition->LoadFromXML(text);
    return definition;
}

int CAxisXMLFile::Write(const CString& path, const CString& text) { return qvcommon::SaveFileContent(path, text); }

CString CAxisXMLFile::EnsureExtension(const CString& path)
{
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    if (path.IsEmpty() || path.Mid(slash + 1).Find(L'.') >= 0)
        return path;
    return path + L".axis";
}
