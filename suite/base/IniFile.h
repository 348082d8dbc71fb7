#pragma once
// The suite's settings file: values by section and key. Values not set
// answer the caller's default.

#include "mfc/String.h"

#include <map>
#include <string>
#include <utility>

namespace QvFile {

class CIniFile {
public:
    virtual ~CIniFile() = default;

    // "1", "true" or "yes" (any case) is true, "0", "false" or "no" false;
    // a missing or other value gives the default.
    bool GetValueB(const CString& section, const CString& key, bool defaultValue) const;
    CString GetValue(const CString& section, const CString& key, const CString& defaultValue = CString()) const;
    void SetValue(const CString& section, const CString& key, const CString& value);
    void SetValueB(const CString& section, const CString& key, bool value);
    void RemoveValue(const CString& section, const CString& key);

private:
    using Key = std::pair<std::wstring, std::wstring>; // compared as texts
    static Key KeyOf(const CString& section, const CString& key);

    std::map<Key, CString> m_values;
};

} // namespace QvFile
