// Older DXF files in a code page: the table from $DWGCODEPAGE to iconv's
// names, the conversion with its \U+ escapes, and the faults that name the
// file, the line and the page.

#include "DxfTextTestSupport.h"
#include "support/DxfLines.h"
#include "support/SampleDrawing.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/dxf/DxfCodePage.h"
#include "arx/dxf/DxfFile.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

// The text in GBK (code page 936), as an older program writes it.
std::string inGbk(const std::string& utf8)
{
    iconv_t converter = iconv_open("CP936", "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
    iconv_close(converter);
    EXPECT_NE(done, static_cast<std::size_t>(-1));
    out.resize(out.size() - toLeft);
    return out;
}

} // namespace

TEST(DxfCodePage, PagesMapToTheirIconvNames)
{
    const struct {
        const char* page;
        const char* iconv;
    } pages[] = {{"ANSI_936", "CP936"},
                 {"ANSI_950", "CP950"},
                 {"ANSI_932", "CP932"},
                 {"ANSI_949", "CP949"},
                 {"ANSI_874", "CP874"},
                 {"ANSI_1250", "CP1250"},
                 {"ANSI_1252", "CP1252"},
                 {"ansi_1258", "CP1258"},
                 {"ANSI_1251", "CP1251"},
                 {"ANSI_12345", ""},
                 {"DOS437", "CP437"},
                 {"DOS123", ""},
                 {"ascii", "CP1252"},
                 {"", ""},
                 {"CP936", ""}};
    for (const auto& p : pages)
        EXPECT_EQ(DxfCodePage::IconvName(p.page), p.iconv) << p.page;
}

TEST(DxfCodePage, OlderFilesAreConvertedAndNewerOnesLeftAlone)
{
    const std::string older =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n"
        "  0\nENDSEC\n  1\n\xD6\xE1\xCD\xF8 \\U+2603 \\U+D800\n";
    const std::string converted = DxfCodePage::Prepare(older, L"old.dxf", 1015);
    EXPECT_NE(converted.find("\n轴网 \xE2\x98\x83 \\U+D800\n"), std::string::npos) << converted;
    const std::string newer =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1021\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n"
        "  0\nENDSEC\n  1\n\\U+2603\n";
    EXPECT_EQ(DxfCodePage::Prepare(newer, L"new.dxf", 1021), newer);
}

TEST(DxfCodePage, AnUnknownPageOrBytesOutsideThePageFailCleanly)
{
    AcDbDatabase sample;
    SampleDrawing::Build(&sample);
    AcDbDatabase target;
    SampleDrawing::Append(&target, new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), L"0");
    const std::string before = dxf_test::dxfText(target);
    DxfLines utf8(dxf_test::dxfText(sample));
    utf8.setValue(utf8.find(1, "AC1021"), "AC1018");
    const int variable = utf8.find(9, "$ACADVER");
    utf8.insertPair(variable, 3, "ANSI_936");
    utf8.insertPair(variable, 9, "$DWGCODEPAGE");
    const int text = utf8.find(1000, "二");
    const DxfLines lines(inGbk(utf8.text()));
    const struct {
        const char* page;
        const char* value; // of the extended data string
        const wchar_t* message;
        int line;
    } cases[] = {
        {"ANSI_936", "\x81", L"old.dxf, line %d: the text is not valid in code page ANSI_936",
         DxfLines::lineOf(text + 1)},
        {"ANSI_9999", "plain", L"old.dxf, line 1: code page ANSI_9999 ($DWGCODEPAGE) is not supported", 0},
    };
    for (const auto& c : cases) {
        DxfLines damaged = lines;
        damaged.setValue(damaged.find(3, "ANSI_936"), c.page);
        damaged.setValue(text, c.value);
        CString message;
        EXPECT_EQ(DxfFile::ReadText(&target, damaged.text(), L"old.dxf", &message), Acad::eBadDxfSequence);
        CString expected;
        expected.Format(c.message, c.line);
        EXPECT_EQ(message, expected);
        EXPECT_TRUE(dxf_test::dxfText(target) == before);
    }
    // The file in its page reads as the drawing it was.
    AcDbDatabase read(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&read, lines.text(), L"old.dxf", &message), Acad::eOk) << message.ToUtf8();
    DxfLines again(dxf_test::dxfText(read));
    EXPECT_GE(again.find(1000, "二"), 0);
    EXPECT_GE(again.find(2, "QV_轴网"), 0);
}
