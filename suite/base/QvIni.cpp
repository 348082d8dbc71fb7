#include "base/QvIni.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<CString, CString>, int>& values()
{
    static std::map<std::pair<CString, CString>, int> stored;
    return stored;
}

std::pair<CString, CString> keyOf(const CString& section, const CString& key)
{
    CString s = section, k = key;
    s.MakeLower();
    k.MakeLower();
    return {s, k};
}

} // namespace

int CQvIni::GetInt(const CString& section, const CString& key, int defaultValue)
{
    const auto found = values().find(keyOf(section, key));
    return found != values().end() ? found->second : defaultValue;
}

void CQvIni::SetInt(const CString& section, const CString& key, int value) { values()[keyOf(section, key)] = value; }

void CQvIni::Reset() { values().clear(); }
