#include "mfc/String.h"
#include "mfc/Array.h"
#include "mfc/StringArray.h"
#include "win/Crt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(CString, FormatTakesWideArgumentsInTheCLocale)
{
    CString s;
    s.Format(L"%s|%c|%d|%.2f|%.3f|%5s|%%", L"轴网", L'A', -12, 1.005, 2.5, L"ab");
    EXPECT_EQ(s, L"轴网|A|-12|1.00|2.500|   ab|%");
    s.Format(L"%S", "narrow");
    EXPECT_EQ(s, L"narrow");
    s.AppendFormat(L"%d", 7);
    EXPECT_EQ(s, L"narrow7");
}

TEST(CString, FormatsLongTexts)
{
    const std::wstring longText(5000, L'x');
    CString s;
    s.Format(L"<%s>", longText.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
}

TEST(CString, SubstringsClampLikeMfc)
{
    const CString s(L"ABCDE");
    EXPECT_EQ(s.Left(2), L"AB");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Left(99), L"ABCDE");
    EXPECT_EQ(s.Mid(3), L"DE");
    EXPECT_EQ(s.Mid(1, 2), L"BC");
    EXPECT_EQ(s.Mid(9), L"");
    EXPECT_EQ(s.Mid(-2, 3), L"ABC");
    EXPECT_EQ(s.Right(2), L"DE");
    EXPECT_EQ(s.Right(9), L"ABCDE");
}

TEST(CString, FindCompareAndTrim)
{
    CString s(L"  a1~a2  ");
    s.Trim();
    EXPECT_EQ(s, L"a1~a2");
    EXPECT_EQ(s.Find(L'~'), 2);
    EXPECT_EQ(s.Find(L"a", 1), 3);
    EXPECT_EQ(s.Find(L'z'), -1);
    EXPECT_EQ(s.ReverseFind(L'a'), 3);
    EXPECT_EQ(CString(L"AxisType").CompareNoCase(L"axistype"), 0);
    EXPECT_LT(CString(L"A").Compare(L"B"), 0);
    EXPECT_NE(CString(L"a").Compare(L"A"), 0);
    CString t(L"xxabcxx");
    EXPECT_EQ(t.Trim(L'x'), L"abc");
    CString r(L"a,b,,c");
    EXPECT_EQ(r.Replace(L",", L";;"), 3);
    EXPECT_EQ(r, L"a;;b;;;;c");
}

TEST(CString, Utf8RoundTrip)
{
    const CString s(L"QV_轴网dim\r\n\t\"<>&");
    EXPECT_EQ(CString::FromUtf8(s.ToUtf8()), s);
    EXPECT_EQ(CString::FromUtf8("\xE8\xBD\xB4"), L"轴");
    EXPECT_EQ(CString::FromUtf8("a\xFF"
                                "b"),
              L"a\xFFFD"
              L"b");
}

TEST(CString, Utf8ReadsEveryIllFormedByteAsReplacement)
{
    const struct {
        const char* bytes;
        const wchar_t* text;
    } cases[] = {
        {"a\xC0\x80"
         "b",
         L"a\xFFFD\xFFFD"
         L"b"},                                            // overlong NUL
        {"\xC1\xBF", L"\xFFFD\xFFFD"},                     // overlong U+007F
        {"\xE0\x80\x80", L"\xFFFD\xFFFD\xFFFD"},           // overlong 3-byte NUL
        {"\xE0\x9F\xBF", L"\xFFFD\xFFFD\xFFFD"},           // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", L"\xFFFD\xFFFD\xFFFD\xFFFD"}, // overlong U+FFFF
        {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"}, // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"\xE8\xBD", L"\xFFFD\xFFFD"}, // cut at the end
        {"\xE8"
         "a",
         L"\xFFFD"
         L"a"},
        {"\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", L"\x0080\x0800\x10000"}, // the shortest of each length
        {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", L"\xD7FF\xE000\x10FFFF"},
    };
    for (const auto& c : cases) {
        const CString text = CString::FromUtf8(c.bytes);
        EXPECT_EQ(text, c.text) << c.bytes;
        EXPECT_EQ(text.str().find(L'\0'), std::wstring::npos) << c.bytes;
    }
}

TEST(CString, GetAtOutsideThrowsInvalidArg)
{
    const CString s(L"ab");
    EXPECT_EQ(s.GetAt(2), L'\0');
    try {
        s.GetAt(3);
        FAIL();
    } catch (CInvalidArgException* e) {
        e->Delete();
    }
}

TEST(CArray, AccessOutsideThrowsInvalidArg)
{
    CArray<int, int> a;
    a.Add(1);
    a.Add(2);
    a.InsertAt(1, 9);
    EXPECT_EQ(a[1], 9);
    EXPECT_EQ(a.GetSize(), 3);
    for (int bad : {-1, 3}) {
        try {
            (void)a.GetAt(bad);
            FAIL() << bad;
        } catch (CInvalidArgException* e) {
            e->Delete();
        }
    }
    CStringArray names;
    names.Add(L"1");
    names.Add(CString(L"A"));
    EXPECT_EQ(names.GetAt(1), L"A");
}

TEST(Crt, WtoiSaturatesAndStopsAtTheFirstNonDigit)
{
    const struct {
        const wchar_t* text;
        int value;
    } cases[] = {
        {L"12", 12},
        {L"  -7x", -7},
        {L"+3", 3},
        {L"", 0},
        {L"abc", 0},
        {L"2147483647", INT_MAX},
        {L"2147483648", INT_MAX},
        {L"99999999999999999999", INT_MAX},
        {L"-2147483648", INT_MIN},
        {L"-99999999999", INT_MIN},
        {L"1.9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(_wtoi(c.text), c.value) << CString(c.text).ToUtf8();
}

TEST(Crt, WtofReadsTheDecimalPrefixOnly)
{
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"3000", 3000.0}, {L" 2.5mm", 2.5}, {L"-1e3", -1000.0}, {L"1e", 1.0}, {L".5", 0.5},  {L"nan", 0.0},
        {L"inf", 0.0},     {L"0x10", 0.0},   {L"", 0.0},         {L"-", 0.0},  {L"1,5", 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(_wtof(c.text), c.value) << CString(c.text).ToUtf8();
    EXPECT_TRUE(std::isinf(_wtof(L"1e999")));
}
