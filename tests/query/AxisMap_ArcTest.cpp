// The arc grid map: arcs by radius, radial lines by their angle from the
// innermost arc's start, on hand-laid and drawn grids.

#include "AxisMapTestFixture.h"

#include "query/AxisMap_Arc.h"

#include "base/QvCommon.h"

using namespace axismaptest;

namespace {

class AxisMapArcTest : public MapTest {
protected:
    // Arcs of 5000, 12000 and 8000 in that order from 0 to 60 degrees, and
    // radial lines at 0, 30 and 60 degrees; the one at 30 is drawn inward.
    void layFixture()
    {
        arcA = arc(5000, 0, 60, L"A");
        arcC = arc(12000, 0, 60, L"C");
        arcB = arc(8000, 0, 60, L"B");
        r1 = radial(0, 5000, 14000, L"1");
        r2 = radial(30, 14000, 5000, L"2");
        r3 = radial(60, 5000, 14000, L"3");
    }

    AcDbObjectId arcA, arcB, arcC, r1, r2, r3;
};

TEST_F(AxisMapArcTest, ArcsByRadiusRadialLinesByAngleWhicheverWayTheyWereDrawn)
{
    layFixture();
    CAxisMap_Arc map;
    ASSERT_EQ(1, map.BuildByName(L"HandGrid"));
    EXPECT_EQ(idArray({arcA, arcB, arcC}), map.GetIds(1));
    EXPECT_EQ(texts({L"A", L"B", L"C"}), texts(map.GetNumbers(1)));
    EXPECT_EQ(idArray({r1, r2, r3}), map.GetIds(0));
    EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(map.GetNumbers(0)));
    expectPoint(AcGePoint3d(0, 0, 0), map.GetCenterPoint());
    EXPECT_NEAR(30.0, degrees(map.GetAngleBetween(r1, r2)), 1e-9);
    EXPECT_NEAR(30.0, degrees(map.GetAngleBetween(r3, r2)), 1e-9);
    EXPECT_NEAR(3000.0, CAxisMap_Arc::GetRadiusDiff(arcA, arcB), 1e-9);
    EXPECT_NEAR(-4000.0, CAxisMap_Arc::GetRadiusDiff(arcC, arcB), 1e-9);
    EXPECT_DOUBLE_EQ(0.0, CAxisMap_Arc::GetRadiusDiff(arcC, r1));
}

TEST_F(AxisMapArcTest, WalksRadiiAndAnglesFromBothEnds)
{
    layFixture();
    CAxisMap_Arc map;
    ASSERT_EQ(1, map.BuildByIds(L"HandGrid", modelSpace(db)));
    const double deg = radians(1);
    expectWalks(map, {
                         {L"B", -2000, L"B", -2000},
                         {L"B", -4000, L"A", -1000},
                         {L"A", 3000, L"A", 3000}, // exactly on B: the arc before, a whole spacing on
                         {L"A", 3600, L"B", 600},
                         {L"A", 0, L"A", 0},
                         {L"A", 20000, L"C", 13000},
                         {L"C", 1000, L"C", 1000},
                         {L"C", -7000, L"B", -3000},
                         {L"C", -8000, L"A", -1000},
                         {L"1", 45 * deg, L"2", 15 * deg},
                         {L"1", 30 * deg, L"1", 30 * deg},
                         {L"1", -10 * deg, L"1", -10 * deg},
                         {L"3", -45 * deg, L"2", -15 * deg},
                         {L"3", -90 * deg, L"1", -30 * deg},
                         {L"3", 5 * deg, L"3", 5 * deg},
                         {L"Z", 5 * deg, L"", 5 * deg}, // no list holds it
                     });
}

TEST_F(AxisMapArcTest, OneFamilyMissingBuildsNothing)
{
    arc(5000, 0, 90, L"A");
    radial(0, 100, 200, L"1");
    line(0, 0, 100, 100, 0x4001, L"2", L"NoArcs");
    tag(new AcDbArc(AcGePoint3d(500, 500, 0), 100, 0, 1), 0x2001, L"A", L"NoRadials");
    for (const wchar_t* grid : {L"NoArcs", L"NoRadials", L"Nothing"}) {
        SCOPED_TRACE(CString(grid).ToUtf8());
        CAxisMap_Arc map;
        EXPECT_EQ(0, map.BuildByName(grid));
        EXPECT_EQ(0, map.GetIds(1).length() + map.GetIds(0).length());
        EXPECT_EQ(0, map.GetNumbers(1).GetSize() + map.GetNumbers(0).GetSize());
        expectPoint(AcGePoint3d(0, 0, 0), map.GetCenterPoint());
        double rest = 0;
        EXPECT_EQ(CString(), map.WalkByOffset(L"A", 10, rest));
        EXPECT_EQ(10, rest);
    }
}

TEST_F(AxisMapArcTest, DrawnGridsTurnedAcrossAngleZeroAndMoved)
{
    // Radial lines 90 degrees apart; a turn of 300 starts the innermost arc at
    // 300 degrees, so that line 2 lies at 30 and line 3 at 120.
    struct Case {
        float turn;
        AcGeVector3d move;
    } cases[] = {{0.0f, {0, 0, 0}}, {300.0f, {0, 0, 0}}, {45.0f, {25000, -4000, 0}}, {180.0f, {-1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        CAxisXML_Arc grid = arcGrid();
        grid.SetRotateAngle(c.turn);
        const AcDbObjectIdArray drawn = draw(grid);
        ASSERT_EQ(1, QvFun::ent::Move(drawn, c.move));
        CAxisMap_Arc map;
        ASSERT_EQ(1, map.BuildByName(gridOf(drawn)));
        EXPECT_EQ(texts({L"A", L"B"}), texts(map.GetNumbers(1)));
        EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(map.GetNumbers(0)));
        expectPoint(AcGePoint3d(c.move.x, c.move.y, 0), map.GetCenterPoint(), 1e-6);
        const AcDbObjectIdArray& radials = map.GetIds(0);
        EXPECT_NEAR(90.0, degrees(map.GetAngleBetween(radials[0], radials[1])), 1e-9);
        EXPECT_NEAR(180.0, degrees(map.GetAngleBetween(radials[0], radials[2])), 1e-9);
        const double deg = radians(1);
        expectWalks(map,
                    {{L"1", 100 * deg, L"2", 10 * deg},
                     {L"1", 90 * deg, L"1", 90 * deg},
                     {L"3", -100 * deg, L"2", -10 * deg},
                     {L"B", -3500, L"A", -500}},
                    1e-6);
    }
}

TEST_F(AxisMapArcTest, AngleKeysCountFromTheStartAngle)
{
    const AcGeCircArc3d reference(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5, radians(300),
                                  radians(420));
    struct Case {
        double pointDegrees;
        double key;
    } cases[] = {{300, 0}, {330, 30}, {0, 60}, {60, 120}, {299, 359}, {301, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointDegrees);
        const double a = radians(c.pointDegrees);
        const AcGePoint3d p(10 + 7 * std::cos(a), 10 + 7 * std::sin(a), 0);
        EXPECT_NEAR(c.key, degrees(CAxisMap_Arc::AngleKey(reference, p)), 1e-9);
    }
    EXPECT_NEAR(60.0, degrees(CAxisMap_Arc::AngleKey(reference, AcGePoint3d(10, 10, 0))), 1e-9);
    // Just below a full turn counts as the start itself.
    const double below = radians(300) - 1e-12;
    const AcGePoint3d p(10 + 7 * std::cos(below), 10 + 7 * std::sin(below), 0);
    EXPECT_EQ(0.0, CAxisMap_Arc::AngleKey(reference, p));
}

TEST_F(AxisMapArcTest, SortHelpersLeaveOutWhatDoesNotOpen)
{
    layFixture();
    AcDbObjectIdArray arcs;
    CAxisMap_Arc::SortArcsByRadius(idArray({arcC, r1, arcA, arcB}), arcs);
    EXPECT_EQ(idArray({arcA, arcB, arcC}), arcs);
    AcDbObjectIdArray lines;
    const AcGeCircArc3d reference(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5000, 0,
                                  radians(60));
    CAxisMap_Arc::SortRadialLinesByAngle(idArray({r3, arcA, r2, r1}), reference, lines);
    EXPECT_EQ(idArray({r1, r2, r3}), lines);
    // Outside the map: the unsigned angle of the drawn directions.
    CAxisMap_Arc empty;
    EXPECT_NEAR(150.0, degrees(empty.GetAngleBetween(r1, r2)), 1e-9);
    EXPECT_DOUBLE_EQ(0.0, empty.GetAngleBetween(r1, arcA));
}

TEST_F(AxisMapArcTest, NumberListsGoToTheTraceWhenItIsOn)
{
    layFixture();
    CAxisMap_Arc quiet;
    ASSERT_EQ(1, quiet.BuildByName(L"HandGrid"));
    EXPECT_EQ(CString(), CommandLine::Transcript());
    qvcommon::SetTraceOn(true);
    CAxisMap_Arc traced;
    EXPECT_EQ(1, traced.BuildByName(L"HandGrid"));
    qvcommon::SetTraceOn(false);
    EXPECT_EQ(CString(L"\nA,B,C\n1,2,3"), CommandLine::Transcript());
}

TEST_F(AxisMapArcTest, GridReadBackFromDxfGivesTheSameMap)
{
    CAxisXML_Arc grid = arcGrid();
    grid.SetRotateAngle(300.0f);
    CAxisMap_Arc drawn;
    ASSERT_EQ(1, drawn.BuildByName(gridOf(draw(grid))));
    AcDbDatabase back(false, true);
    const AcDbObjectIdArray ids = throughDxf(back);
    CAxisMap_Arc read;
    ASSERT_EQ(1, read.BuildByIds(drawn.GetName(), ids));
    EXPECT_EQ(texts({L"A", L"B"}), texts(read.GetNumbers(1)));
    EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(read.GetNumbers(0)));
    double rest = 0;
    EXPECT_EQ(CString(L"2"), read.WalkByOffset(L"1", radians(100), rest));
    EXPECT_NEAR(radians(10), rest, 1e-9);
}

} // namespace
