// Grids at the cap of positions a side, analysed whole: every line, chain
// record and tick once, nothing doubled or lost.

#include "GeAxisTestSupport.h"

#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace geaxistest;

namespace {

int countOfKind(const std::vector<Rec>& records, int kind)
{
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [kind](const Rec& r) { return r.kind == kind; }));
}

// No two ticks at the same point.
void expectDistinctPoints(const CGeAxis::ArrowArray& arrows)
{
    std::vector<std::pair<double, double>> points;
    for (const auto& a : arrows)
        points.emplace_back(a.m_ptPoint.x, a.m_ptPoint.y);
    std::sort(points.begin(), points.end());
    EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
}

TEST(GeAxisCapTest, FourSidesAtTheCapGiveEveryRecordOnce)
{
    const int bays = CGeAxis_Line::kMaxSidePositions - 1;
    const CString count = L"9999";
    const PageRow bayRow{L"100", count.GetString(), L"1", L"10000"};
    const PageRow depthRow{L"100", count.GetString(), L"20001", L"30000"};
    Generated<CGeAxis_Line, CAxisXML_Line> g(lineGrid({bayRow}, {depthRow}, {bayRow}, {depthRow}));

    const std::vector<Rec> lines = g.lines();
    ASSERT_EQ(lines.size(), 2u * (bays + 1));
    EXPECT_EQ(countOfKind(lines, CGeAxis::kBayAxisLine), bays + 1);
    expectRecords({lines[bays], lines.back()}, {
                                                   {0x601, 999900, -500, 999900, 1000400, L"10000", L"10000"},
                                                   {0x1801, -500, 999900, 1000400, 999900, L"30000", L"30000"},
                                               });
    const std::vector<Rec> dims = g.dims();
    const std::vector<Rec> arrows = g.arrows();
    const std::vector<Rec> extensions = g.extensions();
    for (int side : {CGeAxis::kLowerBay, CGeAxis::kUpperBay, CGeAxis::kLeftDepth, CGeAxis::kRightDepth}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(countOfKind(dims, side + CGeAxis::kSegmentDimension), bays);
        EXPECT_EQ(countOfKind(dims, side + CGeAxis::kTotalDimension), 1);
        EXPECT_EQ(countOfKind(arrows, side + CGeAxis::kSegmentArrow), bays + 1);
        EXPECT_EQ(countOfKind(arrows, side + CGeAxis::kTotalArrow), 2);
        EXPECT_EQ(countOfKind(extensions, side + CGeAxis::kExtensionLine), bays + 1);
    }
    EXPECT_EQ(dims.size(), 4u * (bays + 1));
    EXPECT_EQ(arrows.size(), 4u * (bays + 3));
    EXPECT_EQ(extensions.size(), 4u * (bays + 1));
    expectRecords({dims[bays - 1], dims[bays]}, {
                                                    {0x408, 999800, 1001400, 999900, 1001400, L"9999", L"10000"},
                                                    {0x420, 0, 1002200, 999900, 1002200, L"1", L"10000"},
                                                });
    expectDistinctPoints(g.generator.GetArrows());
}

TEST(GeAxisCapTest, AnArcGridAtTheCapGivesEveryRecordOnce)
{
    const int steps = CGeAxis_Arc::kMaxFamilyAxes - 1;
    Generated<CGeAxis_Arc, CAxisXML_Arc> g(
        arcGrid({{L"0.036", L"9999", L"1", L"10000"}}, {{L"1500", L"9999", L"20001", L"30000"}}));

    EXPECT_EQ(g.generator.GetAxisLines().GetSize(), steps + 1);
    EXPECT_EQ(g.generator.GetArcs().GetSize(), steps + 1);
    const std::vector<Rec> dims = g.dims();
    ASSERT_EQ(dims.size(), static_cast<std::size_t>(steps + 1));
    EXPECT_EQ(countOfKind(dims, CGeAxis::kRadialGroup + CGeAxis::kSegmentDimension), steps);
    expectRecords({dims.back()}, {{0x4020, 5000, -1500, 5000 + 1500.0 * steps, -1500, L"20001", L"30000"}});
    EXPECT_EQ(g.generator.GetArcDimensions().GetSize(), steps + 1);
    EXPECT_EQ(g.generator.GetArrows().GetSize(), 2 * (steps + 3));
    EXPECT_EQ(g.generator.GetExtensionLines().GetSize(), 2 * (steps + 1));
}

} // namespace
