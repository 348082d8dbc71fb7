#include "GeAxisTestSupport.h"

#include "grid/GeAxis_Line.h"

#include "win/Crt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geaxistest;

namespace {

const double kSin60 = std::sin(60.0 / 180.0 * 3.141592653589793);

// Bays 3000 x 2 from 1 to 3 on both sides, depths 6000 x 1 from A to B on both.
CAxisXML_Line exampleGrid()
{
    return lineGrid({{L"3000", L"2", L"1", L"3"}}, {{L"6000", L"1", L"A", L"B"}}, {{L"3000", L"2", L"1", L"3"}},
                    {{L"6000", L"1", L"A", L"B"}});
}

using Generated = geaxistest::Generated<CGeAxis_Line, CAxisXML_Line>;

TEST(GeAxis_LineTest, WorkedExampleGivesLinesChainsAndCentre)
{
    Generated g(exampleGrid());
    expectRecords(g.lines(), {
                                 {0x601, 0, -500, 0, 6500, L"1", L"1"},
                                 {0x601, 3000, -500, 3000, 6500, L"2", L"2"},
                                 {0x601, 6000, -500, 6000, 6500, L"3", L"3"},
                                 {0x1801, -500, 0, 6500, 0, L"A", L"A"},
                                 {0x1801, -500, 6000, 6500, 6000, L"B", L"B"},
                             });
    expectRecords(g.dims(), {
                                {0x408, 0, 7500, 3000, 7500, L"1", L"2"},
                                {0x408, 3000, 7500, 6000, 7500, L"2", L"3"},
                                {0x420, 0, 8300, 6000, 8300, L"1", L"3"},
                                {0x208, 0, -1500, 3000, -1500, L"1", L"2"},
                                {0x208, 3000, -1500, 6000, -1500, L"2", L"3"},
                                {0x220, 0, -2300, 6000, -2300, L"1", L"3"},
                                {0x808, -1500, 0, -1500, 6000, L"A", L"B"},
                                {0x820, -2300, 0, -2300, 6000, L"A", L"B"},
                                {0x1008, 7500, 0, 7500, 6000, L"A", L"B"},
                                {0x1020, 8300, 0, 8300, 6000, L"A", L"B"},
                            });
    expectRecords(g.extensions(), {
                                      {0x402, 0, 7000, 0, 8500, L"1", L"1"},
                                      {0x402, 3000, 7000, 3000, 8500, L"2", L"2"},
                                      {0x402, 6000, 7000, 6000, 8500, L"3", L"3"},
                                      {0x202, 0, -1000, 0, -2500, L"1", L"1"},
                                      {0x202, 3000, -1000, 3000, -2500, L"2", L"2"},
                                      {0x202, 6000, -1000, 6000, -2500, L"3", L"3"},
                                      {0x802, -1000, 0, -2500, 0, L"A", L"A"},
                                      {0x802, -1000, 6000, -2500, 6000, L"B", L"B"},
                                      {0x1002, 7000, 0, 8500, 0, L"A", L"A"},
                                      {0x1002, 7000, 6000, 8500, 6000, L"B", L"B"},
                                  });
    // One chain tick per line and two overall ticks per side, with the number there.
    const std::vector<Rec> arrows = g.arrows();
    ASSERT_EQ(arrows.size(), (3u + 2u) * 2 + (2u + 2u) * 2);
    expectRecords({arrows.begin(), arrows.begin() + 5}, {
                                                            {0x410, 0, 7500, 1, 0, L"1", L"1"},
                                                            {0x410, 3000, 7500, 1, 0, L"2", L"2"},
                                                            {0x410, 6000, 7500, 1, 0, L"3", L"3"},
                                                            {0x440, 0, 8300, 6000, 0, L"1", L"1"},
                                                            {0x440, 6000, 8300, 6000, 0, L"3", L"3"},
                                                        });
    expectRecords(ofKind(g.generator.GetArrows(), 0x810), {
                                                              {0x810, -1500, 0, 0, 1, L"A", L"A"},
                                                              {0x810, -1500, 6000, 0, 1, L"B", L"B"},
                                                          });
    for (const auto& line : g.generator.GetAxisLines())
        EXPECT_EQ(line.m_strLayer, L"QV_轴网");
    for (const auto& dim : g.generator.GetDimensions())
        EXPECT_EQ(dim.m_strLayer, L"");
    EXPECT_TRUE(g.generator.GetArcs().IsEmpty());
    EXPECT_TRUE(g.generator.GetInsertPoint().isEqualTo({0, 0, 0}));
    EXPECT_TRUE(g.generator.GetCenterPoint().isEqualTo({3000, 3000, 0}));
    EXPECT_EQ(g.generator.GetBayLength(), 6000);
    EXPECT_EQ(g.generator.GetDepthLength(), 6000);
    EXPECT_EQ(g.generator.GetTextSize(), 250.0);
}

TEST(GeAxis_LineTest, ASideWithoutRowsTakesTheOppositeRows)
{
    Generated full(exampleGrid());
    Generated upperEmpty(lineGrid({{L"3000", L"2", L"1", L"3"}}, {{L"6000", L"1", L"A", L"B"}}, {}, {}));
    expectRecords(upperEmpty.dims(), full.dims());
    expectRecords(upperEmpty.lines(), full.lines());
    expectRecords(upperEmpty.extensions(), full.extensions());
}

TEST(GeAxis_LineTest, TheOffsetStepSetsTheChainRows)
{
    Generated g(exampleGrid(), 300.0);
    const std::vector<Rec> upper = ofKind(g.generator.GetDimensions(), 0x408);
    ASSERT_FALSE(upper.empty());
    EXPECT_DOUBLE_EQ(upper[0].y1, 6000 + 300 + 600);
    const std::vector<Rec> total = ofKind(g.generator.GetDimensions(), 0x420);
    ASSERT_EQ(total.size(), 1u);
    EXPECT_DOUBLE_EQ(total[0].y1, 6000 + 300 + 50 + 900 + 250);
    EXPECT_DOUBLE_EQ(g.lines()[0].y2, 6300);
}

TEST(GeAxis_LineTest, TheCentreStaysWhicheverCornerIsChosen)
{
    for (int originAt : {0, 1, 2, 3, 4, -1}) {
        SCOPED_TRACE(originAt);
        CAxisXML_Line grid = lineGrid({{L"3000", L"3", L"1", L"4"}}, {{L"6000", L"1", L"A", L"B"}}, {}, {});
        grid.SetOriginAt(originAt);
        Generated g(grid);
        EXPECT_TRUE(g.generator.GetCenterPoint().isEqualTo({4500, 3000, 0}));
    }
}

TEST(GeAxis_LineTest, AnAxisAngleOfSixtySkewsEveryPointButNotTheTicks)
{
    CAxisXML_Line grid = exampleGrid();
    grid.SetAxisAngle(60.0f);
    grid.SetOriginAt(2);
    Generated g(grid);
    // (x, y) becomes (x + y cos 60, y sin 60).
    const std::vector<Rec> lines = g.lines();
    EXPECT_NEAR(lines[1].x2, 3000 + 3250, 1e-6);
    EXPECT_NEAR(lines[1].y2, 6500 * kSin60, 1e-6);
    EXPECT_NEAR(lines[1].x1, 3000 - 250, 1e-6);
    EXPECT_NEAR(lines[4].x1, -500 + 3000, 1e-6);
    EXPECT_NEAR(lines[4].y1, 6000 * kSin60, 1e-6);
    EXPECT_NEAR(lines[3].y1, 0.0, 1e-9);
    // The upper overall tick at (6000, 8300), by hand: (10150, 7188.0108514...).
    const std::vector<Rec> totalTicks = ofKind(g.generator.GetArrows(), 0x440);
    ASSERT_EQ(totalTicks.size(), 2u);
    EXPECT_NEAR(totalTicks[1].x1, 10150.0, 1e-6);
    EXPECT_NEAR(totalTicks[1].y1, 7188.0108514108, 1e-6);
    EXPECT_NEAR(totalTicks[1].x2, 6000.0, 1e-9);
    EXPECT_NEAR(totalTicks[1].y2, 0.0, 1e-9);
    const std::vector<Rec> leftTicks = ofKind(g.generator.GetArrows(), 0x810);
    ASSERT_EQ(leftTicks.size(), 2u);
    EXPECT_NEAR(leftTicks[1].x2, 0.0, 1e-12);
    EXPECT_NEAR(leftTicks[1].y2, 1.0, 1e-12);
    EXPECT_NEAR(g.generator.GetCenterPoint().x, 4500.0, 1e-6);
    EXPECT_NEAR(g.generator.GetCenterPoint().y, 3000 * kSin60, 1e-6);
    EXPECT_NEAR(g.generator.GetInsertPoint().x, 9000.0, 1e-6);
    EXPECT_NEAR(g.generator.GetInsertPoint().y, 6000 * kSin60, 1e-6);
}

TEST(GeAxis_LineTest, RecordsStandSideBySideInTheirOrder)
{
    // Upper bays stop at 3000: the lower side adds the line 3.
    Generated g(
        lineGrid({{L"3000", L"2", L"1", L"3"}}, {{L"6000", L"1", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}}, {}));
    EXPECT_EQ(texts(g.lines()), (std::vector<CString>{L"1", L"2", L"3", L"A", L"B"}));
    EXPECT_EQ(kinds(g.dims()), (std::vector<int>{0x408, 0x420, 0x208, 0x208, 0x220, 0x808, 0x820, 0x1008, 0x1020}));
    EXPECT_EQ(kinds(g.extensions()),
              (std::vector<int>{0x402, 0x402, 0x202, 0x202, 0x202, 0x802, 0x802, 0x1002, 0x1002}));
    const std::vector<Rec> upperTotal = ofKind(g.generator.GetDimensions(), 0x420);
    EXPECT_NEAR(upperTotal[0].x2, 3000.0, 1e-9);
    EXPECT_EQ(upperTotal[0].text2, L"2");
}

TEST(GeAxis_LineTest, ALowerSideStartingInsideTheGridFindsItsNumbers)
{
    Generated g(lineGrid({{L"3000", L"2", L"2", L"4"}}, {{L"6000", L"1", L"A", L"B"}},
                         {{L"3000", L"1", L"1", L"2"}, {L"3000", L"2", L"2", L"4"}}, {}));
    expectRecords(ofKind(g.generator.GetAxisLines(), 0x601), {
                                                                 {0x601, 0, -500, 0, 6500, L"1", L"1"},
                                                                 {0x601, 3000, -500, 3000, 6500, L"2", L"2"},
                                                                 {0x601, 6000, -500, 6000, 6500, L"3", L"3"},
                                                                 {0x601, 9000, -500, 9000, 6500, L"4", L"4"},
                                                             });
    expectRecords(ofKind(g.generator.GetDimensions(), 0x208), {
                                                                  {0x208, 3000, -1500, 6000, -1500, L"2", L"3"},
                                                                  {0x208, 6000, -1500, 9000, -1500, L"3", L"4"},
                                                              });
    EXPECT_EQ(texts(ofKind(g.generator.GetExtensionLines(), 0x202)), (std::vector<CString>{L"2", L"3", L"4"}));
    expectRecords(ofKind(g.generator.GetDimensions(), 0x220), {{0x220, 3000, -2300, 9000, -2300, L"2", L"4"}});
}

TEST(GeAxis_LineTest, DescendingNumbersTakeTheOppositeSidesNumber)
{
    Generated g(lineGrid({{L"3000", L"1", L"3", L"X"}, {L"3000", L"1", L"X", L"1"}}, {{L"6000", L"1", L"A", L"B"}},
                         {{L"3000", L"2", L"3", L"1"}}, {}, 0));
    expectRecords(ofKind(g.generator.GetAxisLines(), 0x601), {
                                                                 {0x601, 0, -500, 0, 6500, L"3", L"3"},
                                                                 {0x601, 3000, -500, 3000, 6500, L"X", L"X"},
                                                                 {0x601, 6000, -500, 6000, 6500, L"1", L"1"},
                                                             });
    EXPECT_EQ(texts(ofKind(g.generator.GetDimensions(), 0x408)), (std::vector<CString>{L"3", L"X"}));
}

TEST(GeAxis_LineTest, SinglePrecisionSidesThatAgreeGiveOneLinePerNumber)
{
    // Three spacings read as floats fall a little short of, or beyond, the
    // opposite side's single length; the sides still meet at their ends.
    const struct {
        const wchar_t* spacing;
        const wchar_t* whole;
    } cases[] = {{L"2000.1", L"6000.3"}, {L"10000.1", L"30000.3"}, {L"33333.3", L"99999.9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.spacing).ToUtf8());
        Generated g(lineGrid({{c.spacing, L"3", L"1", L"4"}}, {{L"6000", L"1", L"A", L"B"}},
                             {{c.whole, L"1", L"1", L"4"}}, {}));
        const double step = static_cast<float>(_wtof(c.spacing));
        // The upper side's own lines come first, then what the lower side adds.
        const std::vector<Rec> bays = ofKind(g.generator.GetAxisLines(), 0x601);
        EXPECT_EQ(texts(bays), (std::vector<CString>{L"1", L"4", L"2", L"3"}));
        ASSERT_EQ(bays.size(), 4u);
        const double expected[] = {0.0, 3 * step, step, 2 * step};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(bays[i].x1, expected[i], 0.05) << i;
        EXPECT_EQ(texts(ofKind(g.generator.GetDimensions(), 0x208)), (std::vector<CString>{L"1", L"2", L"3"}));
        EXPECT_EQ(texts(ofKind(g.generator.GetDimensions(), 0x408)), (std::vector<CString>{L"1"}));
        EXPECT_EQ(texts(ofKind(g.generator.GetExtensionLines(), 0x402)), (std::vector<CString>{L"1", L"4"}));
    }
}

TEST(GeAxis_LineTest, ContradictingSidesAreLaidOutFromTheirOwnRows)
{
    // The lower side has 4 where the upper has 3: the bay list stays empty.
    Generated g(
        lineGrid({{L"3000", L"2", L"1", L"4"}}, {{L"6000", L"1", L"A", L"B"}}, {{L"3000", L"2", L"1", L"3"}}, {}));
    EXPECT_EQ(g.generator.GetBayLength(), 0);
    EXPECT_EQ(texts(ofKind(g.generator.GetAxisLines(), 0x601)), (std::vector<CString>{L"1", L"2", L"3", L"4"}));
    // Depth lines span the empty bay length.
    expectRecords(ofKind(g.generator.GetAxisLines(), 0x1801), {
                                                                  {0x1801, -500, 0, 500, 0, L"A", L"A"},
                                                                  {0x1801, -500, 6000, 500, 6000, L"B", L"B"},
                                                              });
    // A chain of zero length still ticks and extends along its side.
    const std::vector<Rec> ticks = ofKind(g.generator.GetArrows(), 0x410);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0].x2, 1.0);
    const std::vector<Rec> extensions = ofKind(g.generator.GetExtensionLines(), 0x402);
    ASSERT_EQ(extensions.size(), 3u);
    EXPECT_DOUBLE_EQ(extensions[0].y2 - extensions[0].y1, 1500.0);
}

TEST(GeAxis_LineTest, ANumberPlacedTwiceGetsOneLineAtItsFirstPlace)
{
    Generated g(
        lineGrid({}, {{L"6000", L"1", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}, {L"3000", L"1", L"2", L"1"}}, {}));
    expectRecords(ofKind(g.generator.GetAxisLines(), 0x601), {
                                                                 {0x601, 0, -500, 0, 6500, L"1", L"1"},
                                                                 {0x601, 3000, -500, 3000, 6500, L"2", L"2"},
                                                             });
}

TEST(GeAxis_LineTest, APairOfEmptySidesGivesNoChain)
{
    Generated g(lineGrid({}, {{L"6000", L"1", L"A", L"B"}}, {}, {}));
    EXPECT_EQ(texts(g.lines()), (std::vector<CString>{L"A", L"B"}));
    for (const Rec& r : g.dims())
        EXPECT_EQ(r.kind & 0x600, 0);
    for (const Rec& r : g.arrows())
        EXPECT_EQ(r.kind & 0x600, 0);
    EXPECT_EQ(g.lines()[0].x2, 500.0);
}

} // namespace
