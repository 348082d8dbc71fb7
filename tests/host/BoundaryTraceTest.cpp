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

// The area an outline encloses, its arc segments included.
double areaOf(const std::vector<BoundaryTrace::Vertex>& outline)
{
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const AcGePoint2d& a = outline[i].point;
        const AcGePoint2d& b = outline[(i + 1) % outline.size()].point;
        area += (a.x * b.y - b.x * a.y) / 2.0;
        const double sweep = 4.0 * std::atan(outline[i].bulge);
        if (sweep != 0.0) {
            const double radius = a.distanceTo(b) / (2.0 * std::sin(std::abs(sweep) / 2.0));
            area += radius * radius / 2.0 * (sweep - std::sin(sweep));
        }
    }
    return area;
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

TEST(BoundaryTrace, EveryCellOfARotatedUnevenGridAndOfAnArcGridHasItsArea)
{
    // Bays of 1200, 3300, 2700, 4500 and depths of 2000, 5100, 900, turned
    // by 30 degrees about (100, 200).
    const std::vector<double> bays = {0, 1200, 4500, 7200, 11700}, depths = {0, 2000, 7100, 8000};
    const double turn = 30.0 * kPi / 180.0;
    const auto place = [turn](double u, double v) {
        return AcGePoint2d(100 + u * std::cos(turn) - v * std::sin(turn),
                           200 + u * std::sin(turn) + v * std::cos(turn));
    };
    BoundaryTrace straight;
    for (const double u : bays)
        straight.AddLine(place(u, -700), place(u, 8700));
    for (const double v : depths)
        straight.AddLine(place(-700, v), place(12400, v));
    for (std::size_t i = 0; i + 1 < bays.size(); ++i)
        for (std::size_t j = 0; j + 1 < depths.size(); ++j) {
            const std::vector<BoundaryTrace::Vertex> cell =
                straight.RegionAround(place((bays[i] + bays[i + 1]) / 2, (depths[j] + depths[j + 1]) / 2));
            EXPECT_EQ(cell.size(), 4u) << i << "," << j << ": " << shown(cell);
            EXPECT_NEAR(areaOf(cell), (bays[i + 1] - bays[i]) * (depths[j + 1] - depths[j]), 1e-3) << i << "," << j;
        }

    // Radial lines every 20 degrees from 10 to 130, arcs of r = 4000 to 10000
    // every 1500 about (-3000, 5000): each cell an annular sector.
    BoundaryTrace arcs;
    const AcGePoint2d center(-3000, 5000);
    for (int degrees = 10; degrees <= 130; degrees += 20) {
        const AcGeVector2d along(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180));
        arcs.AddLine(center + along * 3500.0, center + along * 10500.0);
    }
    for (double radius = 4000; radius <= 10000; radius += 1500)
        arcs.AddArc(center, radius, 5 * kPi / 180, 135 * kPi / 180);
    const double sweep = 20 * kPi / 180;
    for (int degrees = 20; degrees <= 120; degrees += 20)
        for (double radius = 4750; radius <= 9250; radius += 1500) {
            const AcGePoint2d point =
                center + AcGeVector2d(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)) * radius;
            const std::vector<BoundaryTrace::Vertex> cell = arcs.RegionAround(point);
            ASSERT_EQ(cell.size(), 4u) << degrees << "," << radius << ": " << shown(cell);
            const double inner = radius - 750, outer = radius + 750;
            EXPECT_NEAR(areaOf(cell), sweep / 2 * (outer * outer - inner * inner), 1e-2) << degrees << "," << radius;
        }
}

TEST(BoundaryTrace, AnIslandIsLeftOutAndItsOwnInsideIsItsRegion)
{
    BoundaryTrace squares;
    const auto square = [&squares](double x0, double y0, double x1, double y1) {
        squares.AddLine({x0, y0}, {x1, y0});
        squares.AddLine({x1, y0}, {x1, y1});
        squares.AddLine({x1, y1}, {x0, y1});
        squares.AddLine({x0, y1}, {x0, y0});
    };
    square(0, 0, 10000, 10000);
    square(4000, 4000, 6000, 6000);
    EXPECT_EQ(shown(squares.RegionAround({1000, 1000})), "0,0 10000,0 10000,10000 0,10000");
    EXPECT_EQ(shown(squares.RegionAround({5000, 5000})), "4000,4000 6000,4000 6000,6000 4000,6000");
    EXPECT_TRUE(squares.RegionAround({11000, 5000}).empty());
}
