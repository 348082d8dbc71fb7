#include "support/AxisXMLTestRows.h"

#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "support/ChildProcess.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/stat.h>

using namespace axistest;

namespace {

void writeBytes(const CString& path, const std::string& bytes)
{
    std::ofstream out(path.ToUtf8(), std::ios::binary);
    out << bytes;
}

std::string readBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string utf16(const std::wstring& text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    auto unit = [&](unsigned u) {
        const char hi = static_cast<char>(u >> 8);
        const char lo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    };
    for (wchar_t ch : text) {
        const auto c = static_cast<unsigned>(ch);
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return bytes;
}

} // namespace

TEST(AxisXMLFile, WritesUtf8WithoutMarkAndWithoutNewlineTranslation)
{
    ScratchDir dir;
    const CString path = dir.file(L"轴网.axis");
    ASSERT_EQ(CAxisXMLFile::Write(path, L"a\r\nb\n轴"), 1);
    EXPECT_EQ(readBytes(path), "a\r\nb\n\xE8\xBD\xB4");
    CString text;
    ASSERT_EQ(CAxisXMLFile::Read(path, text), 1);
    EXPECT_EQ(text, L"a\r\nb\n轴");
}

TEST(AxisXMLFile, ReadsEveryEncodingByItsMark)
{
    CAxisXML_Arc grid = arcExample();
    const std::wstring text = saved(grid).str() + L"\r\n\U0001D11E";
    const std::string utf8 = CString(text).ToUtf8();
    const std::string files[] = {utf8, "\xEF\xBB\xBF" + utf8, utf16(text, false), utf16(text, true)};
    ScratchDir dir;
    for (const std::string& bytes : files) {
        const CString path = dir.file(L"grid.axis");
        writeBytes(path, bytes);
        CString read;
        ASSERT_EQ(CAxisXMLFile::Read(path, read), 1);
        EXPECT_EQ(read, CString(text));
    }
}

TEST(AxisXMLFile, BrokenUtf16IsReadAsReplacementCharacters)
{
    EXPECT_EQ(CAxisXMLFile::Decode(std::string("\xFF\xFE\x00\xD8\x41\x00\x42", 7)), L"\xFFFD"
                                                                                    L"A");
    EXPECT_EQ(CAxisXMLFile::Decode(std::string("\xFE\xFF\xDC\x00", 4)), L"\xFFFD");
    EXPECT_EQ(CAxisXMLFile::Decode(""), L"");
}

TEST(AxisXMLFile, OnlyRegularFilesAreReadAndToTheirEnd)
{
    ScratchDir dir;
    const CString fifo = dir.file(L"pipe.axis");
    ASSERT_EQ(mkfifo(fifo.ToUtf8().c_str(), 0600), 0);
    const struct {
        CString path;
        const wchar_t* why;
    } refused[] = {{fifo, L"is a named pipe"},
                   {CString::FromUtf8(dir.path()), L"is a directory"},
                   {L"/dev/null", L"is a device"},
                   {dir.file(L"missing.axis"), L"No such file"}};
    for (const auto& r : refused) {
        // A reader that waits on a pipe would hang here: bounded in a child.
        const ChildResult result = RunInChild(
            [&] {
                CString text = L"stale";
                CString why;
                return CAxisXMLFile::Read(r.path, text, &why) == 0 && text.IsEmpty() && why.Find(r.why) >= 0;
            },
            30);
        EXPECT_TRUE(result.passed) << r.path.ToUtf8() << ": " << result.what;
    }
    // A /proc file reports size 0 but has contents.
    CString status;
    ASSERT_EQ(CAxisXMLFile::Read(L"/proc/self/status", status), 1);
    EXPECT_GE(status.Find(L"Name:"), 0);
}

TEST(AxisXMLFile, MissingFilesAreNotRead)
{
    ScratchDir dir;
    CString text = L"stale";
    EXPECT_EQ(CAxisXMLFile::Read(dir.file(L"missing.axis"), text), 0);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(CAxisXMLFile::Read(CString::FromUtf8(dir.path()), text), 0);
    EXPECT_EQ(CAxisXMLFile::Write(dir.file(L"no/such/dir.axis"), L"x"), 0);
}

TEST(AxisXMLFile, ReadDefinitionLoadsTheKindTheFileNames)
{
    ScratchDir dir;
    CAxisXML_Arc arc;
    arc.SetMinRadius(4500.0f);
    CString text;
    arc.SaveToXML(text);
    ASSERT_EQ(CAxisXMLFile::Write(dir.file(L"arc.axis"), text), 1);
    CAxisXML_Line straight;
    straight.SetAxisAngle(75.0f);
    straight.SaveToXML(text);
    ASSERT_EQ(CAxisXMLFile::Write(dir.file(L"straight.axis"), text), 1);

    const std::unique_ptr<CAxisXML> readArc = CAxisXMLFile::ReadDefinition(dir.file(L"arc.axis"));
    ASSERT_NE(readArc, nullptr);
    ASSERT_EQ(readArc->TypeOf(), 1);
    EXPECT_EQ(static_cast<CAxisXML_Arc&>(*readArc).GetMinRadius(), 4500.0f);
    const std::unique_ptr<CAxisXML> readStraight = CAxisXMLFile::ReadDefinition(dir.file(L"straight.axis"));
    ASSERT_NE(readStraight, nullptr);
    ASSERT_EQ(readStraight->TypeOf(), 0);
    EXPECT_EQ(static_cast<CAxisXML_Line&>(*readStraight).GetAxisAngle(), 75.0f);

    CString why;
    EXPECT_EQ(CAxisXMLFile::ReadDefinition(dir.file(L"missing.axis"), &why), nullptr);
    EXPECT_FALSE(why.IsEmpty());
}
