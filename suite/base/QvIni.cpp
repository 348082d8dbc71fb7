#include "base/QvIni.h"

#include <map>

namespace {

std::map<CString, int>& values()
{
    static std::map<CString, int> stored;
    return stored;
}

// One key of section and name (no line break can be part of either).
CString keyOf(const CString& section, const CString& key)
{
    CString joined = section + L"\n" + key;
    return joined.MakeLower();
}

} // namespace

int CQvIni::GetInt(const CString& section, const CString& key, int defaultValue)
{
    const auto found = values().find(keyOf(section, key));
    return found != values().end() ? found->second : defaultValue;
}

void CQvIni::SetInt(const CString& section, const CString& key, int value) { values()[keyOf(section, key)] = value; }

void CQvIni::Reset() { values().clear(); }
