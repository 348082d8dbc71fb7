// The example ".axis" files are the example definitions as SaveToXML writes
// them. QV_WRITE_EXAMPLES=1 rewrites them from the definitions.

#include "support/AxisXMLTestRows.h"

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace axistest;

namespace {

const CString kExamples = CString::FromUtf8(QV_EXAMPLES_DIR);

std::string fileBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Definition>
void checkExample(const wchar_t* name, Definition expected)
{
    const CString path = kExamples + L"/" + name;
    const CString text = saved(expected);
    if (std::getenv("QV_WRITE_EXAMPLES") != nullptr) {
        ASSERT_EQ(CAxisXMLFile::Write(path, text), 1);
    }

    EXPECT_EQ(fileBytes(path), text.ToUtf8()) << "stale example " << path.ToUtf8();
    CString read;
    ASSERT_EQ(CAxisXMLFile::Read(path, read), 1);
    Definition loaded;
    loaded.LoadFromXML(read);
    EXPECT_EQ(saved(loaded), read);
}

} // namespace

TEST(AxisXMLExamples, StraightGridFileIsWhatSaveWrites) { checkExample(L"straight.axis", straightExample()); }

TEST(AxisXMLExamples, ArcGridFileIsWhatSaveWrites) { checkExample(L"arc.axis", arcExample()); }

TEST(AxisXMLExamples, FilesAreUtf8WithoutByteOrderMark)
{
    for (const wchar_t* name : {L"straight.axis", L"arc.axis"}) {
        const std::string bytes = fileBytes(kExamples + L"/" + name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_NE(bytes.find("轴网类型"), std::string::npos);
    }
}

TEST(AxisXMLExamples, KindsOfTheFiles)
{
    CString straight;
    CString arc;
    ASSERT_EQ(CAxisXMLFile::Read(kExamples + L"/straight.axis", straight), 1);
    ASSERT_EQ(CAxisXMLFile::Read(kExamples + L"/arc.axis", arc), 1);
    const CAxisXML probe;
    EXPECT_EQ(probe.GetTypeOf(straight), CAxisXML::AXISTYPE_LINE);
    EXPECT_EQ(probe.GetTypeOf(arc), CAxisXML::AXISTYPE_ARC);
}
