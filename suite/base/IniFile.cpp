#include "base/IniFile.h"

namespace QvFile {

CIniFile::Key CIniFile::KeyOf(const CString& section, const CString& key)
{
    // Sections and keys ignore case, as the system's settings files do.
    CString lowerSection = section;
    CString lowerKey = key;
    lowerSection.MakeLower();
    lowerKey.MakeLower();
    return {std::wstring(lowerSection.GetString()), std::wstring(lowerKey.GetString())};
}

bool CIniFile::GetValueB(const CString& section, const CString& key, bool defaultValue) const
{
    CString value = GetValue(section, key);
    value.MakeLower();
    if (value == L"1" || value == L"true" || value == L"yes")
        return true;
    if (value == L"0" || value == L"false" || value == L"no")
        return false;
    return defaultValue;
}

CString CIniFile::GetValue(const CString& section, const CString& key, const CString& defaultValue) const
{
    const auto found = m_values.find(KeyOf(section, key));
    return found != m_values.end() ? found->second : defaultValue;
}

void CIniFile::SetValue(const CString& section, const CString& key, const CString& value)
{
    m_values[KeyOf(section, key)] = value;
}

void CIniFile::SetValueB(const CString& section, const CString& key, bool value)
{
    SetValue(section, key, value ? L"1" : L"0");
}

void CIniFile::RemoveValue(const CString& section, const CString& key) { m_values.erase(KeyOf(section, key)); }

} // namespace QvFile
