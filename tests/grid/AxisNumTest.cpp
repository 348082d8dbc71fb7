#include "GeAxisTestSupport.h"

#include "grid/AxisNum.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const wchar_t* text;
    int kind;
};

// Whole-text matching, first pattern wins.
const KindCase kKinds[] = {
    {L"0", 0},   {L"-12", 0},  {L"7", 0},      {L"-1", 0},     {L"A", 1},   {L"a0", 1},   {L"B3", 1},   {L"A007", 1},
    {L"-A1", 2}, {L"-a12", 2}, {L"Ab", 3},     {L"YY", 3},     {L"1/A", 4}, {L"2/3", 4},  {L"1/-2", 4}, {L"-1/A", 4},
    {L"A-1", 5}, {L"3-B", 5},  {L"A-01", 5},   {L"-A0", -1},   {L"-A", -1}, {L"ABC", -1}, {L"01", -1},  {L"A1B", -1},
    {L"", -1},   {L" 1", -1},  {L"1/2/3", -1}, {L"A-1-2", -1}, {L"甲", -1},
};

TEST(AxisNumTest, KindOfText)
{
    const CAxisNum axisNum;
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(axisNum.MatchKind(c.text), c.kind);
        EXPECT_EQ(axisNum.GetKind(c.text), c.kind);
    }
}

TEST(AxisNumTest, TextsLongerThanTheMatcherTakesAreOfNoKind)
{
    const CAxisNum axisNum;
    const CString sixtyFourDigits = CString(L'1') + CString(L'0', 63);
    EXPECT_EQ(axisNum.MatchKind(sixtyFourDigits), 0);
    EXPECT_EQ(axisNum.StepNumber(sixtyFourDigits, 1), L"");
    EXPECT_EQ(axisNum.MatchKind(sixtyFourDigits + L"0"), -1);
    EXPECT_EQ(axisNum.MatchKind(CString(L'A') + CString(L'1', 70)), -1);
}

struct StepCase {
    const wchar_t* text;
    const wchar_t* next;
    const wchar_t* previous;
};

// "" means no number in that direction. Forward and backward are not inverse
// (Y -> A1 but A1 -> A0; -1 -> 0 but 1 -> -1; A -> -A1 but -A1 -> A).
const StepCase kSteps[] = {
    // integers: the step back from 1 skips 0
    {L"9", L"10", L"8"},
    {L"0", L"1", L"-1"},
    {L"1", L"2", L"-1"},
    {L"2", L"3", L"1"},
    {L"-1", L"0", L"-2"},
    {L"-12", L"-11", L"-13"},
    // single letters: I and O skipped in both cases, nothing outside A..Y
    {L"H", L"J", L"G"},
    {L"N", L"P", L"M"},
    {L"h", L"j", L"g"},
    {L"n", L"p", L"m"},
    {L"X", L"Y", L"W"},
    {L"J", L"K", L"H"},
    {L"P", L"Q", L"N"},
    {L"j", L"k", L"h"},
    {L"p", L"q", L"n"},
    {L"B", L"C", L"A"},
    {L"Y", L"A1", L"X"},
    {L"y", L"A1", L"x"},
    {L"Z", L"A1", L"Y"},
    {L"z", L"A1", L"y"},
    {L"A", L"B", L"-A1"},
    {L"a", L"b", L"-A1"},
    // letter and digits
    {L"A1", L"A2", L"A0"},
    {L"A0", L"A1", L"A-1"},
    {L"B3", L"B4", L"B2"},
    {L"A9", L"A10", L"A8"},
    {L"A007", L"A8", L"A6"},
    // the axes before A
    {L"-A1", L"A", L"-A2"},
    {L"-A2", L"-A1", L"-A3"},
    {L"-B1", L"A", L"-B2"},
    {L"-a2", L"-a1", L"-a3"},
    // two letters
    {L"AH", L"AJ", L"AG"},
    {L"AY", L"BA", L"AX"},
    {L"AB", L"AC", L"AA"},
    {L"BA", L"BB", L"AY"},
    {L"AA", L"AB", L"-1"},
    {L"YY", L"", L"YX"},
    {L"ab", L"ac", L"aa"},
    // fractions and compounds step their tail, the head stays
    {L"1/A", L"1/B", L"1/-A1"},
    {L"1/B", L"1/C", L"1/A"},
    {L"1/Y", L"1/A1", L"1/X"},
    {L"2/3", L"2/4", L"2/2"},
    {L"1/-2", L"1/-1", L"1/-3"},
    {L"A-2", L"A-3", L"A-1"},
    {L"A-Y", L"A-A1", L"A-X"},
    {L"3-B", L"3-C", L"3-A"},
    {L"1/YY", L"", L"1/YX"},
    {L"A-01", L"", L""},
    {L"1/-A", L"", L""},
    // no kind
    {L"ABC", L"", L""},
    {L"", L"", L""},
    {L"-A0", L"", L""},
    // digit parts at and beyond the 32-bit range
    {L"2147483647", L"", L"2147483646"},
    {L"-2147483648", L"-2147483647", L""},
    {L"2147483648", L"", L""},
    {L"-2147483649", L"", L""},
    {L"A2147483647", L"", L"A2147483646"},
    {L"A2147483648", L"", L""},
    {L"-A2147483647", L"-A2147483646", L""},
    {L"-A2147483648", L"", L""},
    {L"1/2147483647", L"", L"1/2147483646"},
    {L"A-99999999999", L"", L""},
};

TEST(AxisNumTest, StepsForwardAndBack)
{
    const CAxisNum axisNum;
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(axisNum.StepNumber(c.text, 1), c.next);
        EXPECT_EQ(axisNum.StepNumber(c.text, 0), c.previous);
    }
}

TEST(AxisNumTest, AnyNonZeroDirectionStepsForward)
{
    const CAxisNum axisNum;
    // The straight generator passes the numbering flags masked with 2.
    EXPECT_EQ(axisNum.StepNumber(L"1", 2), L"2");
    EXPECT_EQ(axisNum.StepNumber(L"H", -1), L"J");
}

// Walks single letters from start until the step leaves them.
CString walkLetters(const CString& start, int forward, CString& after)
{
    const CAxisNum axisNum;
    CString seen;
    for (CString number = start;; number = axisNum.StepNumber(number, forward)) {
        if (number.GetLength() != 1) {
            after = number;
            return seen;
        }
        seen += number;
    }
}

TEST(AxisNumTest, LetterStepsRunThroughTheSequenceWithoutIAndO)
{
    const struct {
        const wchar_t* start;
        int forward;
        const wchar_t* letters;
        const wchar_t* after;
    } walks[] = {
        {L"A", 1, L"ABCDEFGHJKLMNPQRSTUVWXY", L"A1"},
        {L"a", 1, L"abcdefghjklmnpqrstuvwxy", L"A1"},
        {L"Y", 0, L"YXWVUTSRQPNMLKJHGFEDCBA", L"-A1"},
        {L"y", 0, L"yxwvutsrqpnmlkjhgfedcba", L"-A1"},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(CString(w.start).ToUtf8());
        CString after;
        EXPECT_EQ(walkLetters(w.start, w.forward, after), w.letters);
        EXPECT_EQ(after, w.after);
    }
}

} // namespace
