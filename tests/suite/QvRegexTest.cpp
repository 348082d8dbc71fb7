#include "regex/QvRegex.h"

#include <gtest/gtest.h>

namespace {

struct RegexCase {
    const wchar_t* pattern;
    const wchar_t* text;
    int matches;
};

TEST(QvRegexTest, MatchesTheWholeText)
{
    const RegexCase cases[] = {
        {L"-?[1-9]\\d*|0", L"12", 1},
        {L"-?[1-9]\\d*|0", L"0", 1},
        {L"-?[1-9]\\d*|0", L"-0", 0},
        {L"-?[1-9]\\d*|0", L"A1", 0},
        {L"-?[1-9]\\d*|0", L"10", 1},
        {L"-?[1-9]\\d*|0", L"01", 0},
        {L"[a-zA-Z]\\d*", L"1/A", 0},
        {L"[a-zA-Z]\\d*", L"B12", 1},
        {L"^(\\d+)$", L"100", 1},
        {L"[\\d.]+", L"3.25", 1},
        {L"\\D+", L"AB", 1},
        {L"\\D+", L"A1", 0},
        // only the ASCII digits are digits
        {L"\\d", L"\u0663", 0},
        {L"[\\d]", L"\uFF11", 0},
        {L"\\d*", L"", 1},
    };
    for (const RegexCase& c : cases) {
        SCOPED_TRACE(CString(c.pattern).ToUtf8() + " on " + CString(c.text).ToUtf8());
        EXPECT_EQ(CQvRegex::checkValue(c.pattern, c.text) != 0, c.matches != 0);
    }
}

TEST(QvRegexTest, LongTextsAndBrokenPatternsNeverMatch)
{
    const CString limit(L'7', CQvRegex::kMaxTextLength);
    EXPECT_NE(CQvRegex::checkValue(L"\\d+", limit), 0);
    EXPECT_EQ(CQvRegex::checkValue(L"\\d+", limit + L"7"), 0);
    EXPECT_EQ(CQvRegex::checkValue(L".*", CString(L'x', 100000)), 0);
    EXPECT_EQ(CQvRegex::checkValue(L"(", L"("), 0);
    EXPECT_EQ(CQvRegex::checkValue(L"[a-", L"a"), 0);
    // A broken pattern stays broken when asked again.
    EXPECT_EQ(CQvRegex::checkValue(L"(", L"("), 0);
}

} // namespace

namespace {

TEST(QvRegexTest, GetValueGivesTheGroupsOfAWholeMatch)
{
    CQvWhat what;
    EXPECT_EQ(1, CQvRegex::getValue(L"(\\d+)(?>-(\\d+))?,(x)", L"12-3,x", what));
    ASSERT_EQ(4, what.size());
    EXPECT_EQ(CString(L"12-3,x"), what[0]);
    EXPECT_EQ(CString(L"12"), what[1]);
    EXPECT_EQ(CString(L"3"), what[2]);
    EXPECT_EQ(CString(L"x"), what[3]);
    EXPECT_EQ(CString(), what[4]);
    EXPECT_EQ(1, CQvRegex::getValue(L"(\\d+)(?>-(\\d+))?", L"12", what));
    EXPECT_EQ(CString(), what[2]); // a group that took no part
    EXPECT_EQ(0, CQvRegex::getValue(L"(\\d+)", L"12a", what));
    EXPECT_EQ(0, what.size());
    EXPECT_EQ(0, CQvRegex::getValue(L"(", L"(", what));
}

TEST(QvRegexTest, GetValueRefusesTextsBeyondItsCap)
{
    CQvWhat what;
    const CString longest(std::wstring(CQvRegex::kMaxValueTextLength, L'1').c_str());
    EXPECT_EQ(1, CQvRegex::getValue(L"(1+)", longest, what));
    EXPECT_EQ(0, CQvRegex::getValue(L"(1+)", longest + L"1", what));
    // The number checks keep their own, shorter cap.
    EXPECT_EQ(0, CQvRegex::checkValue(L"1+", longest));
}

} // namespace
