#pragma once
// The lines of a script file in the encodings users save them in: UTF-8
// with or without a byte-order mark, UTF-16 (either order) with one, and,
// when the bytes are not well-formed UTF-8, GBK (code page 936), the system
// code page of Chinese Windows. Line ends are "\n" or "\r\n".

#include "mfc/String.h"

#include <string_view>
#include <vector>

class ScriptText {
public:
    // Reads the bytes; false when they are neither UTF-8 nor GBK (or broken
    // UTF-16), with Problem() saying at which line and why.
    bool Read(std::string_view bytes);

    const std::vector<CString>& Lines() const { return m_lines; }
    // How a script that is not UTF-8 was read ("read as GBK"), else empty.
    const CString& Note() const { return m_note; }
    const CString& Problem() const { return m_problem; }

private:
    bool ReadUtf16(std::string_view bytes, bool bigEndian);
    bool ReadGbk(std::string_view bytes, const CString& utf8Fault);
    void AddLine(CString line);

    std::vector<CString> m_lines;
    CString m_note;
    CString m_problem;
};
