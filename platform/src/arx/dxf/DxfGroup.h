#pragma once
// One group of an ASCII DXF file: a group code and its value, with the line
// of the code in the file. The code fixes the kind of value.

#include "mfc/String.h"

#include <cstdint>
#include <string_view>

enum class DxfKind {
    kUnknown, // not a group code of the format
    kString,
    kReal,
    kInt16,
    kInt32,
    kInt64,
    kBool,
    kHandle, // hexadecimal handle
    kBinary, // hexadecimal bytes
};

DxfKind DxfKindOf(int code);
// Whether the code is the X of a point whose Y and Z follow as code+10, code+20.
bool DxfIsPointCode(int code);

// 32 bytes: a file holds a million of them, walked several times.
struct DxfGroup {
    std::int16_t code = 0;        // at most 9999
    bool byName = false;          // kHandle: a name where a handle belongs (a writer's quirk the record resolves)
    int line = 0;                 // line of the code, from 1
    std::string_view raw;         // the value line as written, without the line break
    union {                       // the value, as the code's kind reads it
        double real;              // kReal
        std::int64_t integer;     // kInt16, kInt32, kInt64, kBool
        std::uint64_t handle = 0; // kHandle; 0 for an empty value
    };

    DxfKind kind() const { return DxfKindOf(code); }
    bool is(int c, std::string_view text) const { return code == c && raw == text; }
    // The string value, caret escapes decoded.
    CString text() const;
};

// The caret notation of the format for control characters ("^J" a line feed,
// "^ " a caret), so that no value can break the line structure. A caret is
// escaped only where it would otherwise read as an escape.
std::string DxfEncodeText(const CString& text);
CString DxfDecodeText(std::string_view raw);
// The same into a string whose buffer is kept (no allocation when it is long enough).
void DxfDecodeText(std::string_view raw, CString& out);
