#include "GeAxisTestSupport.h"

#include "grid/GeAxis_Line.h"

#include <gtest/gtest.h>

#include <vector>

using namespace geaxistest;

namespace {

struct Row {
    double spacing;
    int count;
    const wchar_t* first;
    const wchar_t* last;
};

CGeAxis_Line::SideRows side(std::vector<Row> rows)
{
    CGeAxis_Line::SideRows s;
    for (const Row& r : rows) {
        s.spacings.append(r.spacing);
        s.counts.append(r.count);
        s.firsts.Add(r.first);
        s.lasts.Add(r.last);
    }
    return s;
}

// A spacing as the generator reads it: a single float widened.
double f(double spacing) { return static_cast<float>(spacing); }

struct Merged {
    int answer;
    std::vector<double> positions;
    std::vector<CString> numbers;
    CString message;
};

Merged validate(const CGeAxis_Line::SideRows& a, const CGeAxis_Line::SideRows& b, int ascending)
{
    CArray<double> positions;
    CStringArray numbers;
    Merged m;
    m.answer = CGeAxis_Line::ValidateSidePair(a.spacings, a.counts, a.firsts, a.lasts, b.spacings, b.counts, b.firsts,
                                              b.lasts, ascending, positions, numbers, m.message);
    m.positions.assign(positions.begin(), positions.end());
    m.numbers.assign(numbers.begin(), numbers.end());
    return m;
}

struct PairCase {
    const char* name;
    std::vector<Row> side1;
    std::vector<Row> side2;
    int ascending;
    int answer;
    std::vector<double> positions; // checked when the answer is 1
    std::vector<CString> numbers;
    const wchar_t* message;
};

const PairCase kPairs[] = {
    {"cut differently",
     {{3000, 2, L"1", L"3"}},
     {{6000, 1, L"1", L"3"}},
     1,
     1,
     {0, 3000, 6000},
     {L"1", L"2", L"3"},
     L""},
    {"two numbers at one place", {{3000, 2, L"1", L"3"}}, {{3000, 2, L"1", L"4"}}, 1, 0, {}, {}, L"\r\n 轴号3与4冲突"},
    {"nothing shared",
     {{6000, 1, L"1", L"3"}},
     {{6000, 1, L"A", L"C"}},
     1,
     0,
     {},
     {},
     L"\r\n 上下开间(或左右进深)无法对应错误"},
    {"blank middles match each other",
     {{6000, 2, L"1", L"3"}},
     {{6000, 2, L"A", L"C"}},
     1,
     0,
     {},
     {},
     L"\r\n 轴号1与A冲突"},
    {"only side 1", {{3000, 2, L"1", L"3"}}, {}, 1, 1, {0, 3000, 6000}, {L"1", L"2", L"3"}, L""},
    {"only side 2", {}, {{3000, 2, L"1", L"3"}}, 1, 1, {0, 3000, 6000}, {L"1", L"2", L"3"}, L""},
    {"both empty", {}, {}, 1, 0, {}, {}, L""},
    {"one number twice", {{3000, 1, L"1", L"2"}, {3000, 1, L"2", L"1"}}, {}, 1, 0, {}, {}, L"\r\n 轴号1存在于多个位置"},
    {"later first numbers are not read",
     {{3000, 1, L"1", L"2"}, {3000, 1, L"X", L"3"}},
     {},
     1,
     1,
     {0, 3000, 6000},
     {L"1", L"2", L"3"},
     L""},
    {"two rows against one",
     {{6000, 1, L"1", L"3"}},
     {{2000, 1, L"1", L"2"}, {4000, 1, L"2", L"3"}},
     1,
     1,
     {0, 2000, 6000},
     {L"1", L"2", L"3"},
     L""},
    {"descending blanks", {{3000, 2, L"3", L"1"}}, {}, 0, 1, {0, 3000, 6000}, {L"3", L"2", L"1"}, L""},
    {"side 2 starts inside side 1",
     {{3000, 1, L"1", L"2"}, {3000, 2, L"2", L"4"}},
     {{3000, 1, L"2", L"3"}},
     1,
     1,
     {0, 3000, 6000, 9000},
     {L"1", L"2", L"3", L"4"},
     L""},
    {"side 2 starts before side 1",
     {{3000, 1, L"2", L"3"}},
     {{3000, 2, L"1", L"3"}},
     1,
     1,
     {0, 3000, 6000},
     {L"1", L"2", L"3"},
     L""},
    {"side 2 adds a sub-axis",
     {{6000, 1, L"1", L"2"}},
     {{1500, 1, L"1", L"1/1"}, {4500, 1, L"1/1", L"2"}},
     1,
     1,
     {0, 1500, 6000},
     {L"1", L"1/1", L"2"},
     L""},
    {"a blank last number conflicts",
     {{3000, 1, L"1", L"2"}, {3000, -1, L"2", L""}},
     {},
     1,
     0,
     {},
     {},
     L"\r\n 轴号1与冲突"},
    // single-precision spacings against whole lengths of the other side
    {"2000.1 x 3",
     {{f(2000.1), 3, L"1", L"4"}},
     {{f(6000.3), 1, L"1", L"4"}},
     1,
     1,
     {0, f(2000.1), 2 * f(2000.1), 3 * f(2000.1)},
     {L"1", L"2", L"3", L"4"},
     L""},
    {"10000.1 x 3",
     {{f(10000.1), 3, L"1", L"4"}},
     {{f(30000.3), 1, L"1", L"4"}},
     1,
     1,
     {0, f(10000.1), 2 * f(10000.1), 3 * f(10000.1)},
     {L"1", L"2", L"3", L"4"},
     L""},
    {"33333.3 x 3",
     {{f(33333.3), 3, L"1", L"4"}},
     {{f(99999.9), 1, L"1", L"4"}},
     1,
     1,
     {0, f(33333.3), 2 * f(33333.3), 3 * f(33333.3)},
     {L"1", L"2", L"3", L"4"},
     L""},
};

TEST(GeAxis_LineAnalysisTest, ValidateSidePairMergesOppositeSides)
{
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(c.name);
        const Merged m = validate(side(c.side1), side(c.side2), c.ascending);
        EXPECT_EQ(m.answer, c.answer);
        EXPECT_EQ(m.message, c.message);
        if (c.answer != 1)
            continue;
        EXPECT_EQ(m.numbers, c.numbers);
        ASSERT_EQ(m.positions.size(), c.positions.size());
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_NEAR(m.positions[i], c.positions[i], 1e-9);
        EXPECT_EQ(m.positions.front(), 0.0);
    }
}

TEST(GeAxis_LineAnalysisTest, RowArraysOfUnequalLengthAreAnInternalError)
{
    CGeAxis_Line::SideRows broken = side({{3000, 2, L"1", L"3"}, {3000, 1, L"3", L"4"}});
    broken.lasts.RemoveAt(1);
    const Merged asSide1 = validate(broken, side({}), 1);
    EXPECT_EQ(asSide1.answer, 0);
    EXPECT_EQ(asSide1.message, L"\r\n 内部程序错误");
    const Merged asSide2 = validate(side({{3000, 2, L"1", L"3"}}), broken, 1);
    EXPECT_EQ(asSide2.answer, 0);
    EXPECT_EQ(asSide2.message, L"\r\n 内部程序错误");

    // Output lists that disagree on entry.
    const CGeAxis_Line::SideRows good = side({{3000, 2, L"1", L"3"}});
    CArray<double> positions;
    positions.Add(0.0);
    CStringArray numbers;
    CString message;
    EXPECT_EQ(CGeAxis_Line::MergeSidePositions(good.spacings, good.counts, good.firsts, good.lasts, 1, positions,
                                               numbers, message),
              0);
    EXPECT_EQ(message, L"\r\n 内部程序错误");
}

TEST(GeAxis_LineAnalysisTest, ASideOfMoreThanTenThousandPositionsIsRefused)
{
    const struct {
        std::vector<Row> rows;
        int answer;
    } cases[] = {
        {{{300, 9999, L"1", L"10000"}}, 1},
        {{{300, 10000, L"1", L"10001"}}, 0},
        {{{300, 5000, L"1", L"5001"}, {300, 5000, L"5001", L"10001"}}, 0},
        {{{300, 2147483647, L"1", L"2"}}, 0},
        {{{300, 2147483647, L"1", L"2"}, {300, 2147483647, L"2", L"3"}}, 0},
    };
    for (const auto& c : cases) {
        const CGeAxis_Line::SideRows s = side(c.rows);
        CArray<double> positions;
        CStringArray numbers;
        CString message;
        EXPECT_EQ(
            CGeAxis_Line::MergeSidePositions(s.spacings, s.counts, s.firsts, s.lasts, 1, positions, numbers, message),
            c.answer);
        if (c.answer == 1) {
            EXPECT_EQ(positions.GetSize(), 10000);
            EXPECT_EQ(message, L"");
        } else {
            EXPECT_EQ(message, L"\r\n 轴线数量超过10000条");
        }
    }
    // The dialog's check refuses it too, as side 2.
    const Merged m = validate(side({{300, 1, L"1", L"2"}}), side({{300, 10000, L"1", L"10001"}}), 1);
    EXPECT_EQ(m.answer, 0);
    EXPECT_EQ(m.message, L"\r\n 轴线数量超过10000条");
}

TEST(GeAxis_LineAnalysisTest, FindSortedPositionAnswersTheMatchOrTheInsertionPlace)
{
    CArray<double> positions;
    for (double p : {0.0, 3000.0, 6000.0})
        positions.Add(p);
    const struct {
        double x;
        int found;
        int index;
    } cases[] = {
        {-1.0, 0, 0},    {0.04, 1, 0},   {-0.04, 1, 0},  {2999.96, 1, 1}, {3000.04, 1, 1},
        {3000.06, 0, 2}, {4000.0, 0, 2}, {6000.0, 1, 2}, {7000.0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        int index = -7;
        EXPECT_EQ(CGeAxis_Line::FindSortedPosition(c.x, positions, index), c.found);
        EXPECT_EQ(index, c.index);
    }
    int index = -7;
    EXPECT_EQ(CGeAxis_Line::FindSortedPosition(5.0, CArray<double>(), index), 0);
    EXPECT_EQ(index, 0);
}

TEST(GeAxis_LineAnalysisTest, FindPositionKeepsItsThreeOrders)
{
    CGeAxis_Line::CNumberPositions list;
    list.Add(L"1", 0.0);
    list.Add(L"2", 3000.0);
    list.Add(L"3", 6000.0);
    const struct {
        int order;
        double x;
        int found;
        int index;
    } cases[] = {
        // ascending: stops at the first larger position
        {1, 3000.0, 1, 1},
        {1, 4000.0, 0, 2},
        {1, 7000.0, 0, 3},
        {1, -5.0, 0, 0},
        // descending: stops at the first smaller one, so only 0 is ever found
        {0, 0.0, 1, 0},
        {0, 3000.0, 0, 0},
        {0, 6000.0, 0, 0},
        {0, -5.0, 0, 3},
        // any other order walks the whole list
        {2, 3000.0, 1, 1},
        {2, 4000.0, 0, 3},
        {-1, 6000.0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " at " << c.x);
        int index = -7;
        EXPECT_EQ(CGeAxis_Line::FindPosition(c.x, list, c.order, index), c.found);
        EXPECT_EQ(index, c.index);
    }
    EXPECT_EQ(list.FindNumber(L"2"), 1);
    EXPECT_EQ(list.FindNumber(L"4"), -1);
}

TEST(GeAxis_LineAnalysisTest, FindAscendingPositionFindsWhatTheAscendingWalkFinds)
{
    CGeAxis_Line::CNumberPositions list;
    for (int i = 0; i < 50; ++i)
        list.Add(CString(L"n") + static_cast<wchar_t>(L'A' + i % 26), i * 100.0 + (i % 3) * 0.07);
    const double offsets[] = {-0.06, -0.05, -0.03, 0.0, 0.03, 0.05, 0.06, 50.0};
    for (int i = -1; i <= 50; ++i) {
        for (double offset : offsets) {
            const double x = i * 100.0 + (i % 3) * 0.07 + offset;
            SCOPED_TRACE(testing::Message() << "at " << x);
            int index = -7;
            const int found = CGeAxis_Line::FindPosition(x, list, 1, index);
            EXPECT_EQ(list.FindAscendingPosition(x), found ? index : -1);
        }
    }
    EXPECT_EQ(CGeAxis_Line::CNumberPositions().FindAscendingPosition(0.0), -1);
}

TEST(GeAxis_LineAnalysisTest, BuildNumberPositionsReadsThePageAndItsOpposite)
{
    // Upper bays are side 1 and the lower bays are merged into them.
    CGeAxis_Line generator(lineGrid({{L"6000", L"1", L"1", L"3"}}, {}, {{L"3000", L"2", L"1", L"3"}}, {}));
    CGeAxis_Line::CNumberPositions bays;
    EXPECT_EQ(generator.BuildNumberPositions(CAxisXML::PAGE_SKJ, bays), 1);
    ASSERT_EQ(bays.GetSize(), 3);
    EXPECT_EQ(bays.GetNumberAt(1), L"2");
    EXPECT_EQ(bays.GetPositionAt(2), 6000.0);

    CArray<double> positions;
    CStringArray numbers;
    CString message;
    CGeAxis_Line conflicting(lineGrid({{L"3000", L"2", L"1", L"4"}}, {}, {{L"3000", L"2", L"1", L"3"}}, {}));
    EXPECT_EQ(conflicting.ReadSidePair(CAxisXML::PAGE_SKJ, positions, numbers, message), 0);
    EXPECT_EQ(message, L"\r\n 轴号3与4冲突");
    CGeAxis_Line::CNumberPositions none;
    EXPECT_EQ(conflicting.BuildNumberPositions(CAxisXML::PAGE_SKJ, none), 0);
    EXPECT_TRUE(none.IsEmpty());

    // Numbering direction comes from the value-2 bit of the flags.
    CGeAxis_Line descending(lineGrid({}, {}, {{L"3000", L"2", L"3", L"1"}}, {}, 4));
    CGeAxis_Line::CNumberPositions down;
    EXPECT_EQ(descending.BuildNumberPositions(CAxisXML::PAGE_SKJ, down), 1);
    ASSERT_EQ(down.GetSize(), 3);
    EXPECT_EQ(down.GetNumberAt(1), L"2");
}

} // namespace
