#pragma once
// What kind of file a text is, told before any group is read: binary DXF
// and DWG are refused, as is an ASCII DXF older than R12 (AC1009).

#include "mfc/String.h"

#include <string>

class DxfVersion {
public:
    static constexpr int kR12 = 1009;
    static constexpr int kR13 = 1012;
    static constexpr int kR2000 = 1015;
    static constexpr int kR2007 = 1021;

    // The number of the file's $ACADVER ("AC1014" -> 1014); 0 for a file
    // without it. Throws DxfError (kind kVersion) naming the file for a
    // binary DXF, a DWG, or a version the reader does not read.
    static int Check(const std::string& text, const CString& fileName);
};
