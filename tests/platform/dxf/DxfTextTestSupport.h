#pragma once
// The text the DXF file writer makes of a drawing, for the tests that damage
// it or compare two writes, and small DXF fixtures written group by group.

#include "arx/db/AcDbDatabase.h"
#include "arx/dxf/DxfFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace dxf_test {

// The drawing as DXF text (a failed write fails the test).
inline std::string dxfText(AcDbDatabase& db)
{
    std::string text;
    CString message;
    EXPECT_EQ(DxfFile::WriteText(&db, text, &message), Acad::eOk) << message.ToUtf8();
    return text;
}

// DXF text of groups given one a string, "code value" ("0 LINE", "5 2A"; a
// value may be empty: "1 ").
inline std::string dxfOf(std::initializer_list<const char*> groups)
{
    std::string text;
    for (const char* g : groups) {
        const std::string line(g);
        const std::size_t space = line.find(' ');
        text += line.substr(0, space) + "\n" + (space == std::string::npos ? "" : line.substr(space + 1)) + "\n";
    }
    return text;
}

} // namespace dxf_test
