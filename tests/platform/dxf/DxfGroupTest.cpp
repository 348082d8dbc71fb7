#include "arx/dxf/DxfGroupReader.h"
#include "arx/dxf/DxfGroupWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The groups view the reader's text, so the reader lives as long as they do.
struct Groups {
    explicit Groups(const std::string& text) : reader(text, L"t.dxf")
    {
        while (!reader.atEnd())
            all.push_back(reader.next());
    }
    std::size_t size() const { return all.size(); }
    const DxfGroup& operator[](std::size_t i) const { return all[i]; }

    DxfGroupReader reader;
    std::vector<DxfGroup> all;
};

CString failureOf(const std::string& text)
{
    try {
        Groups groups(text);
    } catch (const DxfError& e) {
        return e.message();
    }
    return L"(no failure)";
}

} // namespace

TEST(DxfGroupReader, ReadsTypedValuesWithTheirLines)
{
    const Groups groups("  0\r\nLINE\r\n  5\r\n1F\r\n 10\r\n-1.5e3\r\n 70\r\n    -2\r\n290\r\n1\r\n"
                        "999\r\na comment\r\n  1\r\n 轴网 \r\n");
    ASSERT_EQ(groups.size(), 6u);
    EXPECT_EQ(groups[0].code, 0);
    EXPECT_EQ(groups[0].raw, "LINE");
    EXPECT_EQ(groups[1].handle, 0x1Fu);
    EXPECT_EQ(groups[2].real, -1500.0);
    EXPECT_EQ(groups[2].line, 5);
    EXPECT_EQ(groups[3].integer, -2);
    EXPECT_EQ(groups[4].integer, 1);
    // Strings keep their spaces; the comment is skipped.
    EXPECT_EQ(groups[5].text(), L" 轴网 ");
    EXPECT_EQ(groups[5].line, 13);
}

TEST(DxfGroupReader, PeekAndPushBackAnswerTheSameGroup)
{
    DxfGroupReader reader("  0\nA\n  0\nB\n", L"t.dxf");
    EXPECT_EQ(reader.peek().raw, "A");
    EXPECT_EQ(reader.next().raw, "A");
    reader.pushBack();
    EXPECT_EQ(reader.next().raw, "A");
    EXPECT_EQ(reader.next().raw, "B");
    EXPECT_TRUE(reader.atEnd());
    try {
        reader.next();
        ADD_FAILURE() << "read past the end";
    } catch (const DxfError& e) {
        EXPECT_EQ(e.message(), L"t.dxf, line 4: unexpected end of file");
    }
}

TEST(DxfGroupReader, FaultsNameFileLineAndCause)
{
    struct Case {
        std::string text;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"  0\nLINE\n 10", L"t.dxf, line 3: group 10: the file ends before the value"},
        {"  0\nLINE\nten\n1.0\n", L"t.dxf, line 3: a group code was expected, found \"ten\""},
        {"  0\nLINE\n 85\n1\n", L"t.dxf, line 3: unknown group code 85"},
        {" -1\nX\n", L"t.dxf, line 1: unknown group code -1"},
        {"99999999999999999999\nX\n", L"t.dxf, line 1: a group code was expected"},
        {" 10\n1.0x\n", L"t.dxf, line 2: group 10: \"1.0x\" is not a number"},
        {" 10\nnan\n", L"t.dxf, line 2: group 10: \"nan\" is not a number"},
        {" 40\n1e999\n", L"t.dxf, line 2: group 40: \"1e999\" is not a number"},
        {" 10\n\n", L"t.dxf, line 2: group 10: \"\" is not a number"},
        {" 70\n1.5\n", L"t.dxf, line 2: group 70: \"1.5\" is not an integer"},
        {" 70\n40000\n", L"t.dxf, line 2: group 70: \"40000\" is out of range"},
        {" 90\n4294967296\n", L"t.dxf, line 2: group 90: \"4294967296\" is out of range"},
        {"290\n2\n", L"t.dxf, line 2: group 290: \"2\" is out of range"},
        {"  5\nXYZ\n", L"t.dxf, line 2: group 5: \"XYZ\" is not a handle"},
        {"330\n12345678901234567\n", L"t.dxf, line 2: group 330: \"12345678901234567\" is not a handle"},
        {"310\nABC\n", L"t.dxf, line 2: group 310: \"ABC\" is not hexadecimal data"},
        {"  1\n\xC3\x28\n", L"t.dxf, line 2: group 1: the text is not valid UTF-8"},
        {"  1\n\xE0\x80\xAF\n", L"t.dxf, line 2: group 1: the text is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        const CString message = failureOf(c.text);
        EXPECT_EQ(message.Find(c.message), 0) << message.ToUtf8() << " for " << c.text;
    }
}

TEST(DxfGroupReader, TakesOnlyWellFormedUtf8Text)
{
    struct Case {
        std::string value;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xC3\xA9", true},                 // é
        {"\xE8\xBD\xB4\xE7\xBD\x91", true}, // 轴网
        {"\xF0\x9F\x98\x80", true},         // beyond the basic plane
        {"\xEF\xBF\xBD", true},             // the replacement character itself
        {"\xC0\x80", false},                // overlong
        {"\xF0\x82\x82\xAC", false},        // overlong
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"\x80", false},                    // a lone continuation byte
        {"\xE8\xBD", false},                // cut short
        {"a\xF8\x88\x80\x80\x80", false},   // five bytes
    };
    for (const Case& c : cases) {
        const CString message = failureOf("  1\n" + c.value + "\n");
        EXPECT_EQ(message == L"(no failure)", c.valid) << message.ToUtf8() << " for " << c.value;
    }
}

TEST(DxfGroupText, ControlCharactersAndCaretsSurviveAsCaretNotation)
{
    const CString texts[] = {L"a\nb", L"x^y", L"^", L"^^J", L"tab\there\r", L"轴网 ^J", L"^ ", L""};
    for (const CString& text : texts) {
        const std::string encoded = DxfEncodeText(text);
        EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos) << encoded;
        EXPECT_EQ(DxfDecodeText(encoded), text) << encoded;
    }
    EXPECT_EQ(DxfEncodeText(L"a\nb^C^c^1^"), "a^Jb^ C^c^1^");
}

TEST(DxfGroupWriter, WritesCodesAlignedAndRealsInShortestExactForm)
{
    DxfGroupWriter w;
    w.writeUtf8(0, "LINE");
    w.writeHandle(5, 0x2AF);
    w.writeInt(1071, -7);
    w.writePoint(10, 0.0, 0.1, 1e20);
    EXPECT_EQ(w.text(), "  0\nLINE\n  5\n2AF\n1071\n-7\n 10\n0.0\n 20\n0.1\n 30\n1e+20\n");
    EXPECT_FALSE(w.failed());

    const double values[] = {1.0 / 3.0, -0.0, 5e-324, std::numeric_limits<double>::max(), 123456.789};
    for (double v : values) {
        DxfGroupWriter one;
        one.writeReal(40, v);
        const Groups groups(one.text());
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(std::signbit(groups[0].real), std::signbit(v));
        EXPECT_EQ(groups[0].real, v) << one.text();
    }
}

TEST(DxfGroupWriter, ANonFiniteRealFailsTheWriter)
{
    DxfGroupWriter w;
    w.writeReal(40, 1.0);
    w.writeReal(41, std::nan(""));
    w.writeReal(42, INFINITY);
    EXPECT_TRUE(w.failed());
    EXPECT_EQ(w.failedCode(), 41);
}
