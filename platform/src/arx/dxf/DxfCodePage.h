#pragma once
// The text of older DXF files (AC1009 to AC1018): strings in the code page
// that $DWGCODEPAGE names, characters outside it as \U+XXXX escapes. Such a
// text is converted to UTF-8 before it is read, with the C library's iconv;
// files of AC1021 and later are UTF-8 already.

#include "mfc/String.h"

#include <string>

class DxfCodePage {
public:
    // The iconv name of a $DWGCODEPAGE value ("ANSI_936" -> "CP936"); empty
    // for a page the table does not know.
    static std::string IconvName(const std::string& dwgCodePage);
    // The value of a header variable's first group, found in the raw text
    // (empty when the header has no such variable), and the line of the value.
    static std::string HeaderValue(const std::string& text, const char* variable, int* line = nullptr);
    // The text as the reader takes it: an older file converted from its page
    // to UTF-8 with its \U+XXXX escapes decoded, any other as it is; the
    // version is DxfVersion::Check's. Throws DxfError naming the file, the
    // line and the page when the page is unknown or a line does not convert.
    static std::string Prepare(std::string text, const CString& fileName, int version);
};
