// Where a symbol goes on the border of the view (0, 0)-(10000, 5000) with
// radius 100, for segments of each sector and kind and for arcs.

#include "marks/AmPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

const CAmPlacement kView(0.0, 10000.0, 0.0, 5000.0, 100.0);
constexpr double kPi = 3.14159265358979323846;

std::optional<AcGePoint3d> onSegment(const AcGePoint3d& a, const AcGePoint3d& b)
{
    AcGePoint3d at(-1, -1, -1);
    if (kView.PlaceSegment(a, b, at) == 0) {
        EXPECT_EQ(AcGePoint3d(-1, -1, -1), at) << "a hidden symbol keeps its place";
        return std::nullopt;
    }
    return at;
}

struct SegmentCase {
    const char* what;
    AcGePoint3d a, b;
    std::optional<AcGePoint3d> expected;
};

TEST(AmPlacementTest, SegmentsEnterTheViewByTheRuleOfTheirSector)
{
    const SegmentCase cases[] = {
        {"level, right", {-3000, 2000, 0}, {20000, 2000, 0}, AcGePoint3d(100, 2000, 0)},
        {"upright, up", {4000, -2000, 0}, {4000, 9000, 0}, AcGePoint3d(4000, 100, 0)},
        {"both pushed ends inside", {1000, 1000, 0}, {3000, 3000, 0}, std::nullopt},
        {"slides along the bottom", {-2000, -3000, 0}, {8000, 7000, 0}, AcGePoint3d(1100, 100, 0)},
        {"entered from the end", {2000, 2000, 0}, {20000, 2000, 0}, AcGePoint3d(9900, 2000, 0)},
        {"level above the view", {-3000, 6000, 0}, {20000, 6000, 0}, std::nullopt},
        {"level, left", {20000, 4000, 0}, {-3000, 4000, 0}, AcGePoint3d(9900, 4000, 0)},
        {"upright, down", {4000, 9000, 0}, {4000, -2000, 0}, AcGePoint3d(4000, 4900, 0)},
        {"left and up through the right side", {12000, 1000, 0}, {0, 4000, 0}, AcGePoint3d(9900, 1525, 0)},
        {"right and down through the left side", {-1000, 4000, 0}, {9000, 0, 0}, AcGePoint3d(100, 3560, 0)},
        {"left and down, slides along the top", {11000, 6000, 0}, {1000, 1000, 0}, AcGePoint3d(8800, 4900, 0)},
        {"zero length", {-3000, 2000, 0}, {-3000, 2000, 0}, std::nullopt},
    };
    for (const SegmentCase& c : cases) {
        const std::optional<AcGePoint3d> got = onSegment(c.a, c.b);
        ASSERT_EQ(c.expected.has_value(), got.has_value()) << c.what;
        if (got) {
            EXPECT_TRUE(got->isEqualTo(*c.expected, AcGeTol())) << c.what << ": " << got->x << ", " << got->y;
        }
    }
}

TEST(AmPlacementTest, SectorsUseTheDecimalBounds)
{
    const struct {
        AcGeVector3d d;
        int sector;
    } cases[] = {
        {{1, 0, 0}, 1},
        {{1, 1, 0}, 1},
        {{0, 1, 0}, 2},
        {{-1, 1, 0}, 2},
        {{-1, 0, 0}, 3},
        {{-1, -1, 0}, 3},
        {{0, -1, 0}, 4},
        {{1, -1, 0}, 4},
        // just below the x axis the angle passes 6.28: sector 1 again
        {{std::cos(6.281), std::sin(6.281), 0}, 1},
        {{std::cos(6.279), std::sin(6.279), 0}, 4},
        // 1.5705 is past the bound 1.57 though short of a quarter turn
        {{std::cos(1.5705), std::sin(1.5705), 0}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sector, CAmPlacement::SectorOf(c.d)) << c.d.x << ", " << c.d.y;
}

TEST(AmPlacementTest, AnArcStartingInsideSitsOnItsStart)
{
    // The start (700, 2000) pushed back along the arc lies left of the view.
    AcGePoint3d at;
    ASSERT_EQ(1,
              kView.PlaceOnArc(AcGePoint3d(700, 2500, 0), 500.0, 1.5 * kPi, 0.5 * kPi, AcGePoint3d(700, 2000, 7), at));
    EXPECT_EQ(AcGePoint3d(700, 2000, 7), at);
}

TEST(AmPlacementTest, AnArcCrossingTheFirstSideTwiceTakesTheSmallerAngle)
{
    // Centre beyond the right side; the arc from 100 to 260 degrees crosses
    // x = 9900 at 126.9 degrees (y 3300) and at 233.1 degrees (y 1700).
    const AcGePoint3d center(10500, 2500, 0);
    const double from = 100.0 * kPi / 180.0, to = 260.0 * kPi / 180.0;
    const AcGePoint3d start(center.x + 1000.0 * std::cos(from), center.y + 1000.0 * std::sin(from), 0);
    AcGePoint3d at;
    ASSERT_EQ(1, kView.PlaceOnArc(center, 1000.0, from, to, start, at));
    EXPECT_TRUE(at.isEqualTo(AcGePoint3d(9900, 3300, 0), AcGeTol())) << at.x << ", " << at.y;
}

TEST(AmPlacementTest, AnArcWhosePushedStartStaysInsideIsHidden)
{
    AcGePoint3d at(-1, -1, 0);
    EXPECT_EQ(0, kView.PlaceOnArc(AcGePoint3d(5000, 2500, 0), 1000.0, 0.0, kPi, AcGePoint3d(6000, 2500, 0), at));
    EXPECT_EQ(AcGePoint3d(-1, -1, 0), at);
}

TEST(AmPlacementTest, AnArcMissingEveryInsetSideIsHidden)
{
    // A small arc wholly outside the view, right of it.
    AcGePoint3d at;
    EXPECT_EQ(0, kView.PlaceOnArc(AcGePoint3d(20000, 2500, 0), 100.0, 0.0, kPi, AcGePoint3d(20100, 2500, 0), at));
}

} // namespace
