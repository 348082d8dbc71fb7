// The straight grid map on grids drawn by the grid drawer, turned, moved
// and stretched afterwards, and on hand-laid lines for what the drawer never
// makes (staggered and slightly turned lines, foreign ids).

#include "AxisMapTestFixture.h"

#include "query/AxisMap_Line.h"

using namespace axismaptest;

namespace {

class AxisMapLineTest : public MapTest {
protected:
    // Every spacing between neighbours of the list.
    static std::vector<double> spacings(const CAxisMap_Line& map, int listFlag)
    {
        std::vector<double> out;
        const AcDbObjectIdArray& ids = map.GetIds(listFlag);
        for (int i = 0; i + 1 < ids.length(); ++i)
            out.push_back(map.GetSpacing(ids[i], ids[i + 1]));
        return out;
    }

    static void expectSpacings(const std::vector<double>& expected, const std::vector<double>& actual)
    {
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(expected[i], actual[i], 1e-6) << "spacing " << i;
    }

    void expectRegularGrid(const CAxisMap_Line& map)
    {
        EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(map.GetNumbers(1)));
        EXPECT_EQ(texts({L"A", L"B", L"C"}), texts(map.GetNumbers(0)));
        expectSpacings({3000, 3000}, spacings(map, 1));
        expectSpacings({3000, 3000}, spacings(map, 0));
        expectWalks(
            map,
            {{L"1", 3000, L"1", 3000}, {L"1", 4800, L"2", 1800}, {L"3", -4800, L"2", -1800}, {L"A", 9000, L"C", 3000}});
    }
};

TEST_F(AxisMapLineTest, DrawnGridReadsBackByNameAndByItsIds)
{
    CAxisXML_Line grid = straightGrid();
    const AcDbObjectIdArray drawn = draw(grid);
    CAxisMap_Line byName;
    ASSERT_EQ(1, byName.BuildByName(gridOf(drawn)));
    expectRegularGrid(byName);
    EXPECT_EQ(gridOf(drawn), byName.GetName());
    EXPECT_EQ(numbered(drawn, 0x601, L"1"), byName.GetIds(1).first());
    EXPECT_EQ(numbered(drawn, 0x1801, L"C"), byName.GetIds(0).last());

    // The drawn list also holds bubbles, dimensions and auxiliary lines.
    CAxisMap_Line byIds;
    ASSERT_EQ(1, byIds.BuildByIds(gridOf(drawn), drawn));
    EXPECT_EQ(byName.GetIds(1), byIds.GetIds(1));
    EXPECT_EQ(byName.GetIds(0), byIds.GetIds(0));
    AcGeVector3d direction;
    EXPECT_EQ(1, byIds.GetDirection2(direction, 0));
    EXPECT_TRUE(direction.isParallelTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(byIds.GetBayDirection().isParallelTo(AcGeVector3d::kYAxis));
}

TEST_F(AxisMapLineTest, WalksFromBothEndsInBothDirections)
{
    CAxisXML_Line grid = straightGrid();
    CAxisMap_Line map;
    ASSERT_EQ(1, map.BuildByName(gridOf(draw(grid))));
    expectWalks(map, {
                         {L"1", 0, L"1", 0},
                         {L"1", 2999, L"1", 2999},
                         {L"1", 3000, L"1", 3000}, // on line 2: the line before, a whole spacing on
                         {L"1", 3001, L"2", 1},
                         {L"1", 6000, L"2", 3000},
                         {L"1", 9000, L"3", 3000}, // off the end
                         {L"1", -500, L"1", -500},
                         {L"3", 500, L"3", 500},
                         {L"3", -3000, L"3", -3000},
                         {L"3", -3001, L"2", -1},
                         {L"3", -7000, L"1", -1000},
                         {L"C", -6000, L"B", -3000},
                         {L"A", 4500, L"B", 1500},
                         {L"Z", 4500, L"Z", 4500}, // no list holds it: itself, the whole offset
                         {L"a", -10, L"a", -10},
                     });
}

TEST_F(AxisMapLineTest, TurnedMovedAndStretchedGridsKeepOrderAndSpacing)
{
    CAxisXML_Line turned = straightGrid();
    turned.SetRotateAngle(30.0f);
    const AcDbObjectIdArray a = draw(turned);
    CAxisMap_Line first;
    ASSERT_EQ(1, first.BuildByName(gridOf(a)));
    expectRegularGrid(first);

    CAxisXML_Line plain = straightGrid();
    const AcDbObjectIdArray b = draw(plain);
    ASSERT_EQ(1, QvFun::ent::Rotate(b, AcGePoint3d(500, 500, 0), radians(200)));
    ASSERT_EQ(1, QvFun::ent::Move(b, AcGeVector3d(-70000, 12345, 0)));
    // Stretch bay 2 beyond both depth ends and shorten depth B to one bay.
    AcDbLine* bay2 = nullptr;
    const AcDbObjectId bay2Id = numbered(b, 0x601, L"2");
    ASSERT_EQ(Acad::eOk, acdbOpenObject(bay2, bay2Id, AcDb::kForRead));
    const AcGePoint3d s = bay2->startPoint();
    const AcGeVector3d along = (bay2->endPoint() - s).normal();
    const AcGePoint3d e = bay2->endPoint();
    bay2->close();
    setLineEnds(bay2Id, s - along * 4000, e + along * 9000);
    const AcDbObjectId depthB = numbered(b, 0x1801, L"B");
    AcDbLine* depth = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(depth, depthB, AcDb::kForRead));
    const AcGePoint3d ds = depth->startPoint();
    const AcGePoint3d de = depth->endPoint();
    depth->close();
    setLineEnds(depthB, ds + (de - ds) * 0.1, ds + (de - ds) * 0.5);

    CAxisMap_Line second;
    ASSERT_EQ(1, second.BuildByName(gridOf(b)));
    // The offsets run along the turned reference lines: the order stays.
    EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(second.GetNumbers(1)));
    EXPECT_EQ(texts({L"A", L"B", L"C"}), texts(second.GetNumbers(0)));
    expectSpacings({3000, 3000}, spacings(second, 1));
    expectSpacings({3000, 3000}, spacings(second, 0));
    expectWalks(second, {{L"1", 4800, L"2", 1800}, {L"1", -3000, L"1", -3000}, {L"B", -3500, L"A", -500}});
}

TEST_F(AxisMapLineTest, SkewedGridSpacingIsMeasuredAlongTheSides)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetAxisAngle(60.0f);
    CAxisMap_Line map;
    ASSERT_EQ(1, map.BuildByName(gridOf(draw(grid))));
    EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(map.GetNumbers(1)));
    EXPECT_EQ(texts({L"A", L"B", L"C"}), texts(map.GetNumbers(0)));
    expectSpacings({3000, 3000}, spacings(map, 1));
    expectWalks(map, {{L"1", 3000, L"1", 3000}, {L"1", 4800, L"2", 1800}});
}

TEST_F(AxisMapLineTest, StaggeredLinesAreSpacedByTheirOffsets)
{
    // Bay lines 3000 apart whose midpoints lie far from level.
    bay(0, L"1");
    line(3000, 5000, 3000, 14000, 0x601, L"2");
    line(6000, -3000, 6000, 1000, 0x601, L"3");
    depth(0, L"A");
    depth(6000, L"B");
    CAxisMap_Line map;
    ASSERT_EQ(1, map.BuildByName(L"HandGrid"));
    EXPECT_EQ(texts({L"1", L"2", L"3"}), texts(map.GetNumbers(1)));
    expectSpacings({3000, 3000}, spacings(map, 1));
    expectWalks(
        map,
        {{L"1", 3000, L"1", 3000}, {L"1", 4800, L"2", 1800}, {L"1", 9000, L"3", 3000}, {L"3", -4800, L"2", -1800}});
}

TEST_F(AxisMapLineTest, SlightlyTurnedLineIsNoReferenceButIsSortedAndSpaced)
{
    bay(0, L"1");
    bay(3000, L"2");
    // Depth D crosses bay 1 at y = 9000, turned by 2 degrees; it comes first.
    const double t = std::tan(radians(2));
    const AcDbObjectId d = line(0, 9000, 6000, 9000 + 6000 * t, 0x1801, L"D");
    depth(3000, L"B");
    depth(0, L"A");
    depth(6000, L"C");
    CAxisMap_Line map;
    ASSERT_EQ(1, map.BuildByName(L"HandGrid"));
    EXPECT_EQ(texts({L"A", L"B", L"C", L"D"}), texts(map.GetNumbers(0)));
    EXPECT_EQ(d, map.GetIds(0).last());
    EXPECT_TRUE(map.GetDepthDirection().isParallelTo(AcGeVector3d::kXAxis));
    expectSpacings({3000}, spacings(map, 1));
    expectSpacings({3000, 3000, 3000}, spacings(map, 0));
    expectWalks(map, {{L"A", 10000, L"D", 1000}, {L"D", -3000, L"D", -3000}});
}

TEST_F(AxisMapLineTest, EqualOffsetsKeepTheOrderTheyCameIn)
{
    const AcDbObjectId b1 = bay(0, L"1");
    const AcDbObjectId p = line(3000, 0, 3000, 2000, 0x601, L"P");
    const AcDbObjectId q = line(3000, 4000, 3000, 6000, 0x601, L"Q");
    const AcDbObjectId a = depth(0, L"A");
    const AcDbObjectId c = depth(3000, L"C");

    CAxisMap_Line forward;
    ASSERT_EQ(1, forward.BuildByIds(L"HandGrid", idArray({b1, p, q, a, c})));
    EXPECT_EQ(texts({L"1", L"P", L"Q"}), texts(forward.GetNumbers(1)));
    CAxisMap_Line backward;
    ASSERT_EQ(1, backward.BuildByIds(L"HandGrid", idArray({q, c, p, a, b1})));
    EXPECT_EQ(texts({L"1", L"Q", L"P"}), texts(backward.GetNumbers(1)));
    expectWalks(backward, {{L"Q", 10, L"P", 10}});
}

TEST_F(AxisMapLineTest, IdsThatAreNoLinesOfTheGridAreLeftOut)
{
    const AcDbObjectId b1 = bay(0, L"1");
    const AcDbObjectId b2 = bay(3000, L"2");
    const AcDbObjectId gone = bay(1500, L"X");
    const AcDbObjectId a = depth(0, L"A");
    const AcDbObjectId c = depth(3000, L"C");
    const AcDbObjectId foreign = line(2000, 0, 2000, 100, 0x601, L"F", L"OtherGrid");
    const AcDbObjectId dim = line(0, -800, 3000, -800, 0x208, L"");
    const AcDbObjectId untagged = plainLine(2500, 0, 2500, 10);
    const AcDbObjectId arc = tag(new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0, 1), 0x601, L"R");
    AcDbEntity* erased = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(erased, gone, AcDb::kForWrite));
    erased->erase();
    erased->close();

    CAxisMap_Line map;
    ASSERT_EQ(
        1, map.BuildByIds(L"HandGrid", idArray({gone, b2, foreign, AcDbObjectId(), a, dim, untagged, b1, arc, c, b2})));
    EXPECT_EQ(idArray({b1, b2}), map.GetIds(1));
    EXPECT_EQ(texts({L"1", L"2"}), texts(map.GetNumbers(1)));
    EXPECT_EQ(idArray({a, c}), map.GetIds(0));
    EXPECT_EQ(texts({L"A", L"C"}), texts(map.GetNumbers(0)));
}

TEST_F(AxisMapLineTest, FamilyWithoutAParallelPairBuildsNothing)
{
    auto bayOf = [&](const wchar_t* grid, double x) { line(x, 0, x, 3000, 0x601, L"1", grid); };
    auto depthOf = [&](const wchar_t* grid, double y) { line(0, y, 3000, y, 0x1801, L"A", grid); };
    bayOf(L"OneBay", 0);
    depthOf(L"OneBay", 0);
    depthOf(L"OneBay", 3000);
    bayOf(L"NoDepth", 0);
    bayOf(L"NoDepth", 3000);
    bayOf(L"Crossed", 0);
    bayOf(L"Crossed", 3000);
    depthOf(L"Crossed", 0);
    line(0, 0, 3000, 3000, 0x1801, L"B", L"Crossed");
    for (const wchar_t* grid : {L"OneBay", L"NoDepth", L"Crossed", L"Nothing"}) {
        SCOPED_TRACE(CString(grid).ToUtf8());
        CAxisMap_Line map;
        EXPECT_EQ(0, map.BuildByName(grid));
        EXPECT_EQ(CString(grid), map.GetName());
        EXPECT_EQ(0, map.GetIds(1).length() + map.GetIds(0).length());
        EXPECT_EQ(0, map.GetNumbers(1).GetSize() + map.GetNumbers(0).GetSize());
        EXPECT_TRUE(map.GetBayDirection().isZeroLength());
        AcGeVector3d direction(7, 7, 7);
        EXPECT_EQ(0, map.GetDirection1(direction, 0));
    }
}

TEST_F(AxisMapLineTest, HelpersOnLinesAndVectors)
{
    EXPECT_DOUBLE_EQ(0.0, CAxisMap_Line::SignedLength(AcGeVector3d(0, 0, 0), AcGeVector3d::kXAxis));
    EXPECT_DOUBLE_EQ(5.0, CAxisMap_Line::SignedLength(AcGeVector3d(3, 4, 0), AcGeVector3d::kXAxis));
    EXPECT_DOUBLE_EQ(-5.0, CAxisMap_Line::SignedLength(AcGeVector3d(-3, 4, 0), AcGeVector3d::kXAxis));
    EXPECT_DOUBLE_EQ(-2.0, CAxisMap_Line::SignedLength(AcGeVector3d(0, 2, 0), AcGeVector3d::kXAxis));

    const AcDbObjectId l = line(0, 0, 4000, 2000, 0x601, L"1");
    const AcDbObjectId a = tag(new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0, 1), 0x601, L"R");
    AcGePoint3d mid;
    EXPECT_EQ(1, CAxisMap_Line::GetMidPoint(l, mid));
    expectPoint(AcGePoint3d(2000, 1000, 0), mid);
    EXPECT_EQ(0, CAxisMap_Line::GetMidPoint(a, mid));
    AcGeLine3d ge(AcGePoint3d(1, 1, 1), AcGeVector3d::kZAxis);
    CAxisMap_Line::GetGeLine(a, ge);
    expectPoint(AcGePoint3d(1, 1, 1), ge.pointOnLine());
    CAxisMap_Line::GetGeLine(l, ge);
    EXPECT_TRUE(ge.direction().isParallelTo(AcGeVector3d(2, 1, 0)));

    // Of three parallel lines and one turned by 5 degrees, the first parallel one.
    const AcDbObjectId turned = line(0, 0, 1000, std::tan(radians(5)) * 1000, 0x601, L"T");
    const AcDbObjectId p1 = line(0, 10, 1000, 10, 0x601, L"P1");
    const AcDbObjectId p2 = line(1000, 20, 0, 20, 0x601, L"P2"); // antiparallel
    const AcDbObjectId p3 = line(0, 30, 1000, 30.5, 0x601, L"P3");
    AcDbObjectId reference;
    EXPECT_EQ(1, CAxisMap_Line::ChooseReferenceLine(idArray({turned, p1, p2, p3}), reference));
    EXPECT_EQ(p1, reference);
    EXPECT_EQ(0, CAxisMap_Line::ChooseReferenceLine(idArray({turned}), reference));
    EXPECT_EQ(0, CAxisMap_Line::ChooseReferenceLine(idArray({}), reference));

    AcDbObjectIdArray sorted;
    sorted.append(l);
    CAxisMap_Line::SortLinesByOffset(idArray({p3, p1, p2}), AcGeLine3d(AcGePoint3d(500, 0, 0), AcGeVector3d::kYAxis),
                                     AcGePoint3d(500, 15, 0), sorted);
    EXPECT_EQ(idArray({l, p1, p2, p3}), sorted);
}

TEST_F(AxisMapLineTest, GridReadBackFromDxfGivesTheSameMap)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetRotateAngle(30.0f);
    CAxisMap_Line drawn;
    ASSERT_EQ(1, drawn.BuildByName(gridOf(draw(grid))));
    AcDbDatabase back(false, true);
    const AcDbObjectIdArray ids = throughDxf(back);
    CAxisMap_Line read;
    ASSERT_EQ(1, read.BuildByIds(drawn.GetName(), ids));
    EXPECT_EQ(texts(drawn.GetNumbers(1)), texts(read.GetNumbers(1)));
    EXPECT_EQ(texts(drawn.GetNumbers(0)), texts(read.GetNumbers(0)));
    expectRegularGrid(read);
}

} // namespace
