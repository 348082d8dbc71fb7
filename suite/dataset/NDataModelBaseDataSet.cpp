#include "dataset/NDataModelBaseDataSet.h"

namespace {

bool isNameStart(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c >= 0x80; }

bool isNameChar(wchar_t c) { return isNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.'; }

// Column names become attribute names of the document text.
bool isXmlName(const CString& name)
{
    if (name.IsEmpty() || !isNameStart(name[0]))
        return false;
    for (int i = 1; i < name.GetLength(); ++i) {
        if (!isNameChar(name[i]))
            return false;
    }
    return true;
}

} // namespace

NDataModelBaseDataSet::NDataModelBaseDataSet() = default;

NDataModelBaseDataSet::~NDataModelBaseDataSet() = default;

int NDataModelBaseDataSet::AddField(const CString& name, FieldType type, int size)
{
    if (!isXmlName(name) || FindField(name) >= 0)
        return -1;
    m_fields.push_back(Field{name, type, size});
    OnFieldAdded();
    return GetFieldCount() - 1;
}

int NDataModelBaseDataSet::GetFieldCount() const { return static_cast<int>(m_fields.size()); }

CString NDataModelBaseDataSet::GetFieldName(int field) const
{
    if (field < 0 || field >= GetFieldCount())
        return CString();
    return m_fields[static_cast<std::size_t>(field)].name;
}

FieldType NDataModelBaseDataSet::GetFieldType(int field) const
{
    if (field < 0 || field >= GetFieldCount())
        return ftUnknown;
    return m_fields[static_cast<std::size_t>(field)].type;
}

int NDataModelBaseDataSet::FindField(const CString& name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.CompareNoCase(name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void NDataModelBaseDataSet::OnFieldAdded() {}
