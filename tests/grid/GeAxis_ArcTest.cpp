#include "GeAxisTestSupport.h"

#include "grid/GeAxis_Arc.h"

#include <gtest/gtest.h>

using namespace geaxistest;

namespace {

const double kPi = 3.141592653589793;

// Angles 90 x 2 from 1 to 3, depths 3000 x 1 from A to B, start radius 5000.
CAxisXML_Arc exampleGrid(int autoZH = 6, int side = 0)
{
    return arcGrid({{L"90", L"2", L"1", L"3"}}, {{L"3000", L"1", L"A", L"B"}}, 5000.0f, autoZH, side);
}

using Generated = geaxistest::Generated<CGeAxis_Arc, CAxisXML_Arc>;

TEST(GeAxis_ArcTest, WorkedExampleGivesRadialLinesArcsAndDimensions)
{
    Generated g(exampleGrid());
    expectRecords(g.lines(), {
                                 {0x4001, 5000, 0, 8000, 0, L"1", L"1"},
                                 {0x4001, 0, 5000, 0, 8000, L"2", L"2"},
                                 {0x4001, -5000, 0, -8000, 0, L"3", L"3"},
                             });
    // Arcs as (radius, start angle, end angle).
    expectRecords(g.arcs(), {
                                {0x2001, 5000, 0, kPi, 0, L"A", L"A"},
                                {0x2001, 8000, 0, kPi, 0, L"B", L"B"},
                            });
    expectRecords(g.arcDims(), {
                                   {0x2008, 9000, 0, kPi / 2, 0, L"1", L"2"},
                                   {0x2008, 9000, kPi / 2, kPi, 0, L"2", L"3"},
                                   {0x2020, 9500, 0, kPi, 0, L"1", L"3"},
                               });
    expectRecords(g.dims(), {
                                {0x4008, 5000, -1000, 8000, -1000, L"A", L"B"},
                                {0x4020, 5000, -1500, 8000, -1500, L"A", L"B"},
                            });
    // Number tags: the radial lines' on the central-angle page, the arcs' on the radial-depth page.
    expectRecords(g.extensions(), {
                                      {0x2002, 8500, 0, 10000, 0, L"1", L"1"},
                                      {0x2002, 0, 8500, 0, 10000, L"2", L"2"},
                                      {0x2002, -8500, 0, -10000, 0, L"3", L"3"},
                                      {0x4002, 5000, -500, 5000, -2000, L"A", L"A"},
                                      {0x4002, 8000, -500, 8000, -2000, L"B", L"B"},
                                  });
    // Arrows as point and direction.
    expectRecords(g.arrows(), {
                                  {0x2010, 9000, 0, 1500, 0, L"1", L"1"},
                                  {0x2040, 9500, 0, 1500, 0, L"1", L"1"},
                                  {0x2010, 0, 9000, 0, 1500, L"2", L"2"},
                                  {0x2010, -9000, 0, -1500, 0, L"3", L"3"},
                                  {0x2040, -9500, 0, -1500, 0, L"3", L"3"},
                                  {0x4010, 5000, -1000, 0, -1500, L"A", L"A"},
                                  {0x4040, 5000, -1500, 0, -1500, L"A", L"A"},
                                  {0x4010, 8000, -1000, 0, -1500, L"B", L"B"},
                                  {0x4040, 8000, -1500, 0, -1500, L"B", L"B"},
                              });
    for (const auto& line : g.generator.GetAxisLines())
        EXPECT_EQ(line.m_strLayer, L"QV_轴网");
    for (const auto& arc : g.generator.GetArcs())
        EXPECT_TRUE(arc.m_vecNormal.isEqualTo({0, 0, 1}));
    EXPECT_TRUE(g.generator.GetInsertPoint().isEqualTo({0, 0, 0}));
    EXPECT_EQ(g.generator.GetTotalAngle(), 180.0);
    EXPECT_EQ(g.generator.TotalRadius(), 3000.0);
}

TEST(GeAxis_ArcTest, WithoutTheForwardBitNumbersStepBack)
{
    Generated g(exampleGrid(4));
    EXPECT_EQ(texts(g.lines()), (std::vector<CString>{L"1", L"-1", L"3"}));
    EXPECT_EQ(texts(g.arcDims()), (std::vector<CString>{L"1", L"-1", L"1"}));
}

TEST(GeAxis_ArcTest, OnTheEndSideDepthsLieBesideTheLastRadialLine)
{
    Generated g(exampleGrid(6, 1));
    expectRecords(g.dims(), {
                                {0x4008, -5000, -1000, -8000, -1000, L"A", L"B"},
                                {0x4020, -5000, -1500, -8000, -1500, L"A", L"B"},
                            });
    expectRecords(ofKind(g.generator.GetExtensionLines(), 0x4002), {
                                                                       {0x4002, -5000, -500, -5000, -2000, L"A", L"A"},
                                                                       {0x4002, -8000, -500, -8000, -2000, L"B", L"B"},
                                                                   });
    // The radial lines and the arcs do not move.
    EXPECT_NEAR(g.lines()[0].x1, 5000.0, 1e-9);
    EXPECT_EQ(g.arcs()[0].x1, 5000.0);
}

TEST(GeAxis_ArcTest, AStartRadiusOfZeroHasNoInnermostArc)
{
    Generated g(arcGrid({{L"90", L"2", L"1", L"3"}}, {{L"3000", L"1", L"A", L"B"}}, 0.0f));
    expectRecords(g.arcs(), {{0x2001, 3000, 0, kPi, 0, L"B", L"B"}});
    expectRecords(ofKind(g.generator.GetExtensionLines(), 0x4002), {
                                                                       {0x4002, 0, -500, 0, -2000, L"A", L"A"},
                                                                       {0x4002, 3000, -500, 3000, -2000, L"B", L"B"},
                                                                   });
    EXPECT_NEAR(g.lines()[1].y1, 0.0, 1e-9);
    EXPECT_NEAR(g.lines()[1].y2, 3000.0, 1e-9);
}

TEST(GeAxis_ArcTest, RadialLinesEndAtTheSinglePrecisionOuterRadius)
{
    // The outer radius is summed in single precision, the rings in double.
    Generated g(arcGrid({{L"45", L"2", L"1", L"3"}}, {{L"3000.1", L"3", L"A", L"D"}}));
    const double outer = 5000.0f + static_cast<float>(3 * 3000.1);
    const double lastRing = 5000.0 + 3 * static_cast<double>(3000.1f);
    EXPECT_EQ(outer, 14000.2998046875);
    EXPECT_EQ(lastRing, 14000.30029296875);
    EXPECT_EQ(g.lines()[0].x2, outer);
    EXPECT_EQ(g.arcs().back().x1, lastRing);
    EXPECT_EQ(g.arcDims().back().x1, outer + 1500);
    EXPECT_EQ(g.dims().back().x2, lastRing);
    EXPECT_EQ(texts(g.arcs()), (std::vector<CString>{L"A", L"B", L"C", L"D"}));
}

TEST(GeAxis_ArcTest, DegreesBecomeRadiansDividedFirst)
{
    // 3 * (pi / 180) is one unit in the last place above 3 / 180 * pi.
    Generated g(arcGrid({{L"3", L"2", L"1", L"3"}}, {{L"3000", L"1", L"A", L"B"}}));
    const double step = 3.0 / 180.0 * kPi;
    ASSERT_EQ(g.arcDims().size(), 3u);
    EXPECT_EQ(g.arcDims()[0].x2, step);
    EXPECT_EQ(g.arcDims()[1].y1, step);
    EXPECT_EQ(g.arcs().back().x2, 6.0 / 180.0 * kPi);
}

TEST(GeAxis_ArcTest, OnlyTheFirstAndLastAxisOfAFamilyGetTheOuterTick)
{
    Generated g(arcGrid({{L"30", L"2", L"1", L"3"}, {L"15", L"2", L"3", L"5"}},
                        {{L"2000", L"2", L"A", L"C"}, {L"1000", L"1", L"C", L"D"}}));
    EXPECT_EQ(texts(ofKind(g.generator.GetArrows(), 0x2040)), (std::vector<CString>{L"1", L"5"}));
    EXPECT_EQ(texts(ofKind(g.generator.GetArrows(), 0x2010)), (std::vector<CString>{L"1", L"2", L"3", L"4", L"5"}));
    EXPECT_EQ(texts(ofKind(g.generator.GetArrows(), 0x4040)), (std::vector<CString>{L"A", L"D"}));
    // A later row's first number only starts its stepping and its first angle dimension.
    EXPECT_EQ(texts(g.lines()), (std::vector<CString>{L"1", L"2", L"3", L"4", L"5"}));
    EXPECT_EQ(kinds(g.arcDims()), (std::vector<int>{0x2008, 0x2008, 0x2008, 0x2008, 0x2020}));
    EXPECT_NEAR(g.arcDims()[3].x2, 90.0 / 180.0 * kPi, 1e-12);
    EXPECT_EQ(texts(g.dims()), (std::vector<CString>{L"A", L"B", L"C", L"A"}));
    EXPECT_EQ(g.dims().back().text2, L"D");
}

TEST(GeAxis_ArcTest, EmptyPagesAndEmptyCountsGiveWhatTheirFirstRowsHold)
{
    Generated noAngles(arcGrid({}, {{L"3000", L"1", L"A", L"B"}}));
    EXPECT_TRUE(noAngles.lines().empty());
    expectRecords(noAngles.arcDims(), {{0x2020, 8000 + 1500, 0, 0, 0, L"", L""}});
    EXPECT_EQ(noAngles.arcs().size(), 2u);

    Generated noDepths(arcGrid({{L"90", L"2", L"1", L"3"}}, {}));
    EXPECT_TRUE(noDepths.dims().empty());
    EXPECT_TRUE(noDepths.arcs().empty());
    EXPECT_EQ(noDepths.lines().size(), 3u);

    Generated zeroCounts(arcGrid({{L"90", L"0", L"1", L"3"}}, {{L"3000", L"0", L"A", L"B"}}));
    EXPECT_EQ(texts(zeroCounts.lines()), (std::vector<CString>{L"1"}));
    EXPECT_EQ(texts(zeroCounts.arcs()), (std::vector<CString>{L"A"}));
    EXPECT_EQ(texts(zeroCounts.extensions()), (std::vector<CString>{L"1", L"A"}));
    EXPECT_TRUE(zeroCounts.dims().empty());
}

TEST(GeAxis_ArcTest, AnEmptyNumberGetsTicksButNoExtensionLine)
{
    // YY has no next number: the middle radial line is unnumbered.
    Generated g(arcGrid({{L"60", L"2", L"YY", L"AB"}}, {}));
    EXPECT_EQ(texts(g.lines()), (std::vector<CString>{L"YY", L"", L"AB"}));
    EXPECT_EQ(texts(g.extensions()), (std::vector<CString>{L"YY", L"AB"}));
    EXPECT_EQ(texts(ofKind(g.generator.GetArrows(), 0x2010)), (std::vector<CString>{L"YY", L"", L"AB"}));
}

} // namespace
