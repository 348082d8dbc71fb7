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
