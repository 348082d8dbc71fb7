// The nearest-line searches, the side test and the reference points of the
// cached lines.

#include "PositionTestFixture.h"

#include "base/QvCommon.h"
#include "kernel/GeLineOpr.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbHostApplicationServices.h"

#include <array>
#include <random>

#include "arx/db/AcDbPolyline.h"

using namespace positiontest;

namespace {

class NearestLineTest : public PositionTest {};

// The searches read only the cached lines of the cells near a point; they
// answer as the search over every line within the band does, ties and
// lines within 1.0 of the point included.
TEST_F(NearestLineTest, SearchesThroughTheCellsAnswerAsOverEveryLine)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> grid(-20, 20);
    std::uniform_real_distribution<double> length(500.0, 60000.0);
    std::uniform_real_distribution<double> turn(0.0, 3.14159);
    AcDbObjectIdArray ids;
    for (int i = 0; i < 160; ++i) {
        const double x = grid(random) * 1500.0;
        const double y = grid(random) * 1500.0;
        const double l = length(random);
        const CString number(std::to_wstring(i).c_str());
        if (i % 16 == 15) {
            ids.append(tag(new AcDbArc(AcGePoint3d(x, y, 0), l / 4, 0.3, 2.5), 0x2001, number, L"R"));
            continue;
        }
        const double a = i % 4 == 0 ? turn(random) : (i % 4) * 1.5707963267948966 / 2 - 0.7853981633974483;
        ids.append(line(x, y, x + l * std::cos(a), y + l * std::sin(a), i % 2 ? 0x601 : 0x1801, number, L"G"));
        if (i % 10 == 0) // a twin at the same place: a tie
            ids.append(line(x, y, x + l * std::cos(a), y + l * std::sin(a), 0x601, number + L"'", L"G"));
    }
    position = std::make_unique<Position>();
    position->RegetAllAxis(db, ids);
    Position& p = *position;
    CArray<CGeBorder*> all;
    std::vector<CGeBorder> borders;
    for (const AcDbObjectId& id : ids)
        borders.push_back(CGeLineOpr::Instance()->CreateBorder(id));
    for (CGeBorder& b : borders)
        all.Add(&b);
    AcArray<double> slopes;
    for (const CGeBorder& b : borders) {
        const AcGePoint3d s = b.GetPointBegin();
        const AcGePoint3d e = b.GetPointEnd();
        slopes.append(b.IsArc() ? 0.0 : qvcommon::CompareDbl(s.x, e.x) == 0 ? 1000000.0 : (s.y - e.y) / (s.x - e.x));
    }
    std::uniform_real_distribution<double> coordinate(-40000.0, 40000.0);
    for (int q = 0; q < 400; ++q) {
        // Some points on a grid of the lines' own starts, within 1.0 of them.
        const double x = q % 3 ? coordinate(random) : grid(random) * 1500.0 + (q % 5 - 2) * 0.5;
        const double y = q % 3 ? coordinate(random) : grid(random) * 1500.0 + (q % 7 - 3) * 0.4;
        const AcGePoint3d point(x, y, 0);
        SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
        CString left;
        CString right;
        p.GetNearAxisNumHorn(point, point, left, right);
        EXPECT_EQ(p.GetAroundHorn(point, all, slopes, 1), left);
        EXPECT_EQ(p.GetAroundHorn(point, all, slopes, 0), right);
        CString upper;
        CString lower;
        p.GetNearAxisNumVert(point, point, upper, lower);
        EXPECT_EQ(p.GetAroundVert(point, all, slopes, 1), lower);
        EXPECT_EQ(p.GetAroundVert(point, all, slopes, 0), upper);
    }
}

TEST_F(NearestLineTest, NearestNumberAlongARay)
{
    layLongGrid();
    line(40000, -5000, 40000, 15000, 0x601, L"3", L"Far");
    Position& p = rebuilt();
    struct Case {
        double x;
        double direction;
        const wchar_t* number;
    } cases[] = {
        {-14999.0, 1, L"1"},                          // just below 15000
        {-15000.0, 1, L"1外"},                        // at 15000, nothing behind: the line ahead, outside
        {3000.0, 1, L"2"},     {24000.0, -1, L"3外"}, // line 2 is 18000 ahead; line 3 behind wins
        {21000.0, 1, L"2外"},                         // line 3 is 19000 ahead, line 2 behind
        {-9000.0, -1, L"1外"},                        // nothing ahead, line 1 behind
        {50000.0, 1, L"3外"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(CString(c.number), p.GetNearAxisNum(AcGePoint3d(c.x, 1000, 0), AcGeVector3d(c.direction, 0, 0)));
    }
    EXPECT_EQ(CString(), p.GetNearAxisNum(AcGePoint3d(-9000, 50000, 0), AcGeVector3d::kXAxis));
}

TEST_F(NearestLineTest, SteepLinesNeverBoundTheVerticalSearch)
{
    // Lines through the column x = 6000 above and below the square: slope
    // 11.4 below, 11.5 above, and a short one whose ends lie 0.04 apart in x
    // (vertical for the rule, though its slope would be 7.5).
    line(-5000, -5000, -5000, 15000, 0x601, L"1", L"G");
    line(9000, -5000, 9000, 15000, 0x601, L"2", L"G");
    line(5800, -1000 - 11.4 * 200, 6200, -1000 + 11.4 * 200, 0x1801, L"S1", L"G");
    line(5800, 7000 - 11.5 * 200, 6200, 7000 + 11.5 * 200, 0x1801, L"S2", L"G");
    line(6000, 6000, 6000.04, 6000.3, 0x1801, L"V", L"G");
    spoilGrid();
    const AcDbObjectId cell = area(4000, 2000, 6000, 4000);
    Position& p = rebuilt();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(1~2,S1~S1外)"), p.GetGJAxisPos(cell, info));
}

TEST_F(NearestLineTest, PointsWithinOneUnitOfALineAreOnIt)
{
    layLongGrid();
    spoilGrid();
    const AcDbObjectId near = area(0.5, 1000, 1000, 1500);
    const AcDbObjectId off = area(1.5, 1000, 1000, 1500);
    Position& p = rebuilt();
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(1~2,A~B)"), p.GetGJAxisPos(near, info));
    EXPECT_EQ(CString(L"(1~2,A~B)"), p.GetGJAxisPos(off, info));
    // Left end within 1.0 of line 1: both of its borders are line 1.
    const AcDbObjectId dot = area(-0.5, 1000, 0.5, 1001, 250);
    Position& q = rebuilt();
    EXPECT_EQ(CString(L"(1,A~B)"), q.GetGJAxisPos(dot, info));
}

TEST_F(NearestLineTest, CurvesPlacedByTheirExtents)
{
    layLongGrid();
    Position& p = rebuilt();
    struct Case {
        AcGePoint3d from;
        AcGePoint3d to;
        const wchar_t* text;
    } cases[] = {
        {{1000, 5000, 0}, {7000, 5000, 0}, L"1~2外,B"}, // lying on B, beyond line 2
        {{1000, 5000, 0}, {5000, 5000, 0}, L"1~2,B"},       {{1000, 2000, 0}, {5000, 2000, 0}, L"1~2,A~B"},
        {{6000, 1000, 0}, {6000, 4000, 0}, L"2,A~B"}, // lying on 2: tall, the other rectangle
        {{-3000, 1000, 0}, {-1000, 3000, 0}, L"1外~1,A~B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        const AcDbObjectId id = component(new AcDbLine(c.from, c.to), 0);
        CAxisPosition::PosInfo info{4, 4, 4, 4};
        EXPECT_EQ(CString(c.text), p.GetObjAxisPos(id, info));
        expectInfo(info, -1, -1, -1, -1);
    }
    const AcDbObjectId circle = component(new AcDbCircle(AcGePoint3d(3000, 2500, 0), AcGeVector3d::kZAxis, 500), 0);
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"1~2,A~B"), p.GetObjAxisPos(circle, info));
    auto* outline = new AcDbPolyline();
    rectangle(*outline, 0, 0, 1, 1);
    EXPECT_EQ(CString(), p.GetObjAxisPos(AcDbObjectId(), info));
    delete outline;
}

TEST_F(NearestLineTest, ReferencePointsOfTheCachedLines)
{
    struct Case {
        std::vector<std::array<double, 4>> lines;
        int less;
        AcGePoint3d lessPoint;
        AcGePoint3d mid;
    } cases[] = {
        {{{-10, -10, 10, 10}, {-10, 10, 10, -10}}, 1, {0, 0, 0}, {0, 0, 0}},
        {{{0, 0, 100, 50}}, 0, {0, 0, 0}, {50, 25, 0}},
        {{{1000, 500, 1000, 6000}, {7000, 500, 7000, 6000}, {500, 5000, 7500, 5000}, {500, 1000, 7500, 1000}},
         1,
         {1000, 1000, 0},
         {4000, 3250, 0}},
        {{{0, -100, 0, 6000}, {-100, 0, 7000, 0}, {-100, 5000, 7000, 5000}, {6000, -100, 6000, 200}},
         1,
         {0, 0, 0},
         {0, 0, 0}}, // the lines surround the origin
        {{}, 0, {0, 0, 0}, {0, 0, 0}},
    };
    int grid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(grid);
        const CString name = L"P" + qvcommon::CStr(++grid);
        AcDbDatabase side;
        acdbHostApplicationServices()->setWorkingDatabase(&side);
        AcDbObjectIdArray ids;
        for (const auto& l : c.lines) {
            AcDbObjectId id;
            auto* entity = new AcDbLine(AcGePoint3d(l[0], l[1], 0), AcGePoint3d(l[2], l[3], 0));
            CGUtilDb::append(&side, entity, id);
            entity->close();
            ids.append(id);
        }
        Position p;
        p.RegetAllAxis(&side, ids);
        AcGePoint3d point(9, 9, 9);
        EXPECT_EQ(c.less, p.CalLessPt(point));
        expectPoint(c.lessPoint, point);
        EXPECT_EQ(1, p.CalMidPt(point));
        expectPoint(c.mid, point);
        acdbHostApplicationServices()->setWorkingDatabase(db);
    }
}

TEST_F(NearestLineTest, SideCodesOfAnOutline)
{
    const CGeBorder upward(AcGePoint3d(0, -100, 0), AcGePoint3d(0, 100, 0));
    const CGeBorder downward(AcGePoint3d(0, 100, 0), AcGePoint3d(0, -100, 0));
    struct Case {
        const char* name;
        std::vector<AcGePoint2d> vertices;
        AcGePoint3d p1, p2;
        const CGeBorder* line;
        int edge;
        int code;
    } cases[] = {
        {"west", {{-5, 0}, {-3, 0}, {-3, 5}}, {-5, 0, 0}, {-3, 0, 0}, &upward, 0, -1},
        {"east", {{5, 0}, {3, 0}, {3, 5}}, {3, 0, 0}, {5, 0, 0}, &upward, 0, 1},
        {"east of a line drawn down", {{5, 0}, {3, 0}, {3, 5}}, {3, 0, 0}, {5, 0, 0}, &downward, 0, -1},
        {"touching within 1", {{0.5, 0}, {3, 0}, {3, 5}}, {0.5, 0, 0}, {3, 0, 0}, &upward, 0, 1},
        {"all on it", {{0, 0}, {0.5, 3}}, {0, 0, 0}, {0, 5, 0}, &upward, 0, 1},
        {"across", {{-5, 0}, {5, 0}, {5, 5}, {-5, 5}}, {-5, 0, 0}, {5, 0, 0}, &upward, 0, 0},
        {"across, pairs along it", {{-5, 0}, {-5, 5}, {5, 5}, {5, 0}}, {-5, 0, 0}, {5, 5, 0}, &upward, 1, 100},
        {"across, pairs across it", {{-5, 0}, {5, 0}, {5, 5}, {-5, 5}}, {-5, 0, 0}, {5, 5, 0}, &upward, 1, 0},
        {"across, a vertex on it", {{-5, 0}, {0, 5}, {5, 5}, {5, 0}}, {-5, 0, 0}, {5, 5, 0}, &upward, 1, 0},
        {"across, three vertices", {{-5, 0}, {-5, 5}, {5, 5}}, {-5, 0, 0}, {5, 5, 0}, &upward, 1, 0},
        {"beyond the segment's end",
         {{-5, 200}, {-5, 205}, {5, 205}, {5, 200}},
         {-5, 200, 0},
         {5, 205, 0},
         &upward,
         1,
         100},
    };
    Position p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbPolyline outline;
        for (const AcGePoint2d& v : c.vertices)
            outline.addVertexAt(outline.numVerts(), v);
        EXPECT_EQ(c.code, p.GetPolyPosition(outline, c.p1, c.p2, c.line, c.edge));
        EXPECT_EQ(c.code == 100 ? 1 : 0, p.GetRelationOfEdge(outline, c.p1, c.p2, c.line));
    }
}

TEST_F(NearestLineTest, EdgeRelationOfAnAxisLineAndAnOutline)
{
    const AcDbObjectId inside = line(100, 100, 900, 100, 0x601, L"1", L"E");
    const AcDbObjectId across = line(500, -100, 500, 400, 0x601, L"2", L"E");  // both long edges
    const AcDbObjectId oneEdge = line(500, -100, 500, 150, 0x601, L"3", L"E"); // only edge 1... or 3
    const AcDbObjectId outside = line(2000, -100, 2000, 400, 0x601, L"4", L"E");
    const AcDbObjectId ends = line(-100, 150, 1100, 150, 0x601, L"5", L"E"); // across the short edges
    Position p;
    // Edges: 0 west (x = 0), 1 south, 2 east, 3 north.
    AcDbPolyline outline;
    for (const AcGePoint2d& v : {AcGePoint2d(0, 300), AcGePoint2d(0, 0), AcGePoint2d(1000, 0), AcGePoint2d(1000, 300)})
        outline.addVertexAt(outline.numVerts(), v);
    outline.setClosed(true);
    EXPECT_EQ(1, p.GetRelationOfEdge(outline, inside));
    EXPECT_EQ(1, p.GetRelationOfEdge(outline, across));
    EXPECT_EQ(0, p.GetRelationOfEdge(outline, oneEdge));
    EXPECT_EQ(0, p.GetRelationOfEdge(outline, outside));
    EXPECT_EQ(0, p.GetRelationOfEdge(outline, ends));
    AcDbPolyline triangle;
    for (const AcGePoint2d& v : {AcGePoint2d(0, 0), AcGePoint2d(1000, 0), AcGePoint2d(0, 1000)})
        triangle.addVertexAt(triangle.numVerts(), v);
    EXPECT_EQ(0, p.GetRelationOfEdge(triangle, inside));
}

} // namespace
