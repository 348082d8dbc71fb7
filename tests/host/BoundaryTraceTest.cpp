#include "cadhost/BoundaryTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// "x,y[b]" of each vertex, rounded; b is the bulge to 4 places when not 0.
std::string shown(const std::vector<BoundaryTrace::Vertex>& outline)
{
    std::ostringstream text;
    for (const BoundaryTrace::Vertex& v : outline) {
        text << (text.tellp() > 0 ? " " : "") << std::lround(v.point.x) << "," << std::lround(v.point.y);
        if (std::abs(v.bulge) > 1e-9)
            text << "[" << std::round(v.bulge * 1e4) / 1e4 << "]";
    }
    return text.str();
}

// Bay lines x = 0, 3000, 6000 and depth lines y = 0, 3000, 6000, each
// running 500 beyond the grid, as axis lines do.
BoundaryTrace straightGrid()
{
    BoundaryTrace trace;
    for (const double at : {0.0, 3000.0, 6000.0}) {
        trace.AddLine({at, -500.0}, {at, 6500.0});
        trace.AddLine({-500.0, at}, {6500.0, at});
    }
    return trace;
}

// Radial lines at 0, 30 and 60 degrees from r = 500 to 3500 and arcs of
// r = 1000, 2000, 3000 from -10 to 70 degrees about (1000, 1000).
BoundaryTrace arcGrid()
{
    BoundaryTrace trace;
    const AcGePoint2d center(1000.0, 1000.0);
    for (const double degrees : {0.0, 30.0, 60.0}) {
        const AcGeVector2d along(std::cos(degrees * kPi / 180.0), std::sin(degrees * kPi / 180.0));
        trace.AddLine(center + along * 500.0, center + along * 3500.0);
    }
    for (const double radius : {1000.0, 2000.0, 3000.0})
        trace.AddArc(center, radius, -10.0 * kPi / 180.0, 70.0 * kPi / 180.0);
    return trace;
}

} // namespace

TEST(BoundaryTrace, EachCellOfAStraightGridIsItsRectangle)
{
    const BoundaryTrace trace = straightGrid();
    const struct {
        AcGePoint2d point;
        const char* outline;
    } cases[] = {
        {{1500, 1500}, "0,0 3000,0 3000,3000 0,3000"},
        {{4500, 1500}, "3000,0 6000,0 6000,3000 3000,3000"},
        {{1, 5999}, "0,3000 3000,3000 3000,6000 0,6000"},
        {{5999, 3001}, "3000,3000 6000,3000 6000,6000 3000,6000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(trace.RegionAround(c.point)), c.outline) << c.point.x << "," << c.point.y;
}

TEST(BoundaryTrace, APointOutsideEveryCellHasNoRegion)
{
    const BoundaryTrace trace = straightGrid();
    for (const AcGePoint2d& point : {AcGePoint2d(-200, 1500), AcGePoint2d(3000, 7000), AcGePoint2d(9000, 9000)})
        EXPECT_TRUE(trace.RegionAround(point).empty()) << point.x << "," << point.y;
    EXPECT_TRUE(BoundaryTrace().RegionAround({0, 0}).empty());
}

TEST(BoundaryTrace, ACellOfAnArcGridHasItsArcsAsBulges)
{
    // Counter-clockwise: out along 0 degrees, the outer arc forwards
    // (positive bulge), back along 30 degrees, the inner arc backwards.
    const double bulge = std::tan(30.0 * kPi / 180.0 / 4.0);
    const BoundaryTrace trace = arcGrid();
    const std::vector<BoundaryTrace::Vertex> cell =
        trace.RegionAround({1000.0 + 1500.0 * std::cos(0.25), 1000.0 + 1500.0 * std::sin(0.25)});
    ASSERT_EQ(cell.size(), 4u) << shown(cell);
    EXPECT_EQ(shown(cell), "2000,1000 3000,1000[0.1317] 2732,2000 1866,1500[-0.1317]");
    EXPECT_NEAR(cell[0].bulge, 0.0, 1e-12);
    EXPECT_NEAR(cell[1].bulge, bulge, 1e-9);
    EXPECT_NEAR(cell[2].bulge, 0.0, 1e-12);
    EXPECT_NEAR(cell[3].bulge, -bulge, 1e-9);
    // Beyond the last radial line, and inside the first arc, nothing closes.
    EXPECT_TRUE(trace.RegionAround({1000.0 + 1500.0 * std::cos(1.15), 1000.0 + 1500.0 * std::sin(1.15)}).empty());
    EXPECT_TRUE(trace.RegionAround({1700, 1100}).empty());
}

TEST(BoundaryTrace, AGapInALineOpensTheCellToItsNeighbourOrToTheOutside)
{
    // The line x = 3000 with a gap from y = 1000 to 2000: the two lower
    // cells become one region, and its stubs are no part of the outline.
    BoundaryTrace inner;
    BoundaryTrace border;
    for (const double at : {0.0, 3000.0, 6000.0}) {
        inner.AddLine({-500.0, at}, {6500.0, at});
        border.AddLine({-500.0, at}, {6500.0, at});
        if (at != 3000.0)
            inner.AddLine({at, -500.0}, {at, 6500.0});
        if (at != 0.0)
            border.AddLine({at, -500.0}, {at, 6500.0});
    }
    inner.AddLine({3000, -500}, {3000, 1000});
    inner.AddLine({3000, 2000}, {3000, 6500});
    border.AddLine({0, -500}, {0, 1000});
    border.AddLine({0, 2000}, {0, 6500});
    EXPECT_EQ(shown(inner.RegionAround({1500, 1500})), "0,0 6000,0 6000,3000 0,3000");
    EXPECT_EQ(shown(inner.RegionAround({1500, 4500})), "0,3000 3000,3000 3000,6000 0,6000");
    EXPECT_TRUE(border.RegionAround({1500, 1500}).empty());
    EXPECT_EQ(shown(border.RegionAround({1500, 4500})), "0,3000 3000,3000 3000,6000 0,6000");
}

TEST(BoundaryTrace, TouchingEndsOverlapsAndCirclesClose)
{
    // A triangle of lines that only touch at their ends, one side drawn
    // twice and once more in two overlapping halves.
    BoundaryTrace triangle;
    triangle.AddLine({0, 0}, {4000, 0});
    triangle.AddLine({4000, 0}, {0, 3000});
    triangle.AddLine({0, 3000}, {0, 0});
    triangle.AddLine({0, 0}, {4000, 0});
    triangle.AddLine({0, 0}, {2500, 0});
    triangle.AddLine({1500, 0}, {4000, 0});
    EXPECT_EQ(shown(triangle.RegionAround({1000, 1000})), "0,0 4000,0 0,3000");

    // A whole circle, and the same circle cut by a chord: a half disc.
    BoundaryTrace circle;
    circle.AddArc({0, 0}, 1000, 0, 2 * kPi);
    EXPECT_EQ(shown(circle.RegionAround({100, 200})), "-1000,0[1] 1000,0[1]");
    circle.AddLine({-2000, 0}, {2000, 0});
    EXPECT_EQ(shown(circle.RegionAround({100, -200})), "-1000,0[1] 1000,0");

    // A line tangent to an arc at its end point still closes the cell
    // between them and a third line.
    BoundaryTrace tangent;
    tangent.AddArc({0, 1000}, 1000, -kPi / 2, 0); // (0,0) to (1000,1000)
    tangent.AddLine({-1000, 0}, {0, 0});
    tangent.AddLine({-1000, 0}, {-1000, 1000});
    tangent.AddLine({-1000, 1000}, {1000, 1000});
    EXPECT_EQ(shown(tangent.RegionAround({-500, 500})), "-1000,0 0,0[0.4142] 1000,1000 -1000,1000");
}
