#include "arx/AdsTypes.h"
#include "arx/ed/WildcardPattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const wchar_t* pattern;
    const wchar_t* text;
    bool matches;
};

} // namespace

TEST(SelectionWildcard, MatchesByThePlatformsRules)
{
    const std::vector<Case> cases = {
        {L"QV_轴网", L"QV_轴网", true},
        {L"QV_轴网", L"QV_轴网dim", false},
        {L"QV_轴网*", L"QV_轴网dim", true},
        {L"*", L"", true},
        {L"?", L"", false},
        {L"?", L"轴", true},
        {L"#", L"7", true},
        {L"#", L"x", false},
        {L"@", L"x", true},
        {L"@", L"7", false},
        {L".", L"_", true},
        {L".", L"a", false},
        {L"A*B*C", L"AxxBxxBxC", true},
        {L"A*B*C", L"AxxBxxBx", false},
        {L"[abc]1", L"b1", true},
        {L"[a-c]1", L"d1", false},
        {L"[~a-c]1", L"d1", true},
        {L"[~a-c]1", L"a1", false},
        {L"[]]", L"]", true},
        {L"[ab", L"[ab", true}, // an open bracket is a plain character
        {L"~QV*", L"0", true},
        {L"~QV*", L"QV_轴网", false},
        {L"LINE,ARC", L"ARC", true},
        {L"LINE,ARC", L"CIRCLE", false},
        {L"`*U2", L"*U2", true},
        {L"`*U2", L"AU2", false},
        {L"a`,b", L"a,b", true},
        {L"a`,b", L"a", false},
        {L"``", L"`", true},
        {L"x`", L"x`", true},
        {L"", L"", true},
        {L"", L"a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acutWcMatch(c.text, c.pattern) == RTNORM, c.matches) << c.pattern << " / " << c.text;
}

TEST(SelectionWildcard, CaseMattersOnlyWhenAsked)
{
    EXPECT_EQ(acutWcMatch(L"line", L"LINE"), RTERROR);
    EXPECT_EQ(acutWcMatchEx(L"line", L"LINE", true), RTNORM);
    EXPECT_EQ(acutWcMatchEx(L"qv_aid", L"QV_[A-Z]id", true), RTNORM);
    EXPECT_EQ(acutWcMatch(nullptr, L"*"), RTERROR);
}

TEST(SelectionWildcard, PlainAlternativesIgnoreCaseAsPatternsDo)
{
    const std::vector<Case> cases = {
        {L"Grid`-A", L"gRID-a", true}, {L"Grid`-A", L"gRID-", false},   {L"Grid`-A", L"gRID-ab", false},
        {L"~Grid", L"GRID", false},    {L"~Grid", L"GRIDS", true},      {L"LINE,arc*", L"Line", true},
        {L"line,ARC*", L"arcs", true}, {L"line,ARC*", L"lines", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acutWcMatchEx(c.text, c.pattern, true) == RTNORM, c.matches) << c.pattern << " / " << c.text;
}

TEST(SelectionWildcard, AnEscapedNameMatchesOnlyItself)
{
    const std::vector<CString> names = {
        L"QV_轴网", L"QV_*", L"A#1", L"a,b", L"~x", L"[1-3]", L"a.b", L"a?", L"@home", L"x`y", L"-", L"",
    };
    for (const CString& name : names) {
        const CString pattern = WildcardPattern::Escape(name);
        for (const CString& other : names)
            EXPECT_EQ(WildcardPattern(pattern, true).Matches(other), other == name)
                << name.GetString() << " / " << other.GetString();
    }
    EXPECT_FALSE(WildcardPattern(WildcardPattern::Escape(L"QV_*")).Matches(L"QV_轴网"));
}

TEST(SelectionWildcard, LongStarRunsStayFast)
{
    const CString text(L'a', 5000);
    EXPECT_FALSE(WildcardPattern(L"*a*a*a*a*a*a*a*a*b").Matches(text));
}
