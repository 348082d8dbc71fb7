#pragma once
// The text the DXF file writer makes of a drawing, for the tests that damage
// it or compare two writes.

#include "arx/db/AcDbDatabase.h"
#include "arx/dxf/DxfFile.h"

#include <gtest/gtest.h>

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

} // namespace dxf_test
