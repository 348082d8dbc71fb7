#pragma once
// The suite's own settings, with the names of their sections and keys.

#include "base/IniFile.h"

class QvConfig : public QvFile::CIniFile {
public:
    static QvConfig* Instance();

    static const wchar_t* const KN_Axis;
    // Whether the floating axis symbols are on (default true).
    static const wchar_t* const VN_bShowZhowFu;

private:
    QvConfig() = default;
};
