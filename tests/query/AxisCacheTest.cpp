// The position service's cache and the lookups on it.

#include "PositionTestFixture.h"

#include "arxbase/QvFunEnt.h"

#include "arx/db/AcDbPolyline.h"

using namespace positiontest;

namespace {

class AxisCacheTest : public PositionTest {
protected:
    AcDbPolyline& square(double x0, double y0, double x1, double y1)
    {
        outlines.push_back(std::make_unique<AcDbPolyline>());
        rectangle(*outlines.back(), x0, y0, x1, y1);
        return *outlines.back();
    }

    std::vector<std::unique_ptr<AcDbPolyline>> outlines;
};

TEST_F(AxisCacheTest, EmptyCacheAnswersNothing)
{
    const AcDbObjectId cell = area(1000, 1000, 5000, 4000);
    Position p;
    AcDbObjectId id;
    double distance = -1;
    EXPECT_EQ(0, p.GetLineAround(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, id, distance));
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(-1, distance);
    EXPECT_EQ(nullptr, p.GetAxisIndex(AcGePoint3d(0, 0, 0)));
    AcDbObjectIdArray crossing;
    p.GetLineIntersectWith(square(0, 0, 10, 10), crossing);
    EXPECT_TRUE(crossing.isEmpty());
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(), p.GetGJAxisPos(AcDbObjectIdArray(), info));
    EXPECT_EQ(CString(L"(,)"), p.GetGJAxisPos(cell, info));
    layLongGrid();
    p.RegetAllAxis(nullptr);
    EXPECT_EQ(nullptr, p.GetCacheDatabase());
    EXPECT_EQ(CString(L"(,)"), p.GetGJAxisPos(cell, info));
}

TEST_F(AxisCacheTest, GridsMixedOrArcOrUntaggedGetNoMap)
{
    layLongGrid();
    spoilGrid();
    CAxisXML_Arc arcs = arcGrid();
    const AcDbObjectIdArray arcIds = draw(arcs);
    // A straight grid far away, and a line without a tag.
    line(100000, 0, 100000, 9000, 0x601, L"1", L"H");
    line(103000, 0, 103000, 9000, 0x601, L"2", L"H");
    line(99000, 1000, 105000, 1000, 0x1801, L"A", L"H");
    line(99000, 4000, 105000, 4000, 0x1801, L"B", L"H");
    const AcDbObjectId plainId = plainLine(-100000, 0, -100000, 100, L"QV_轴网");

    Position& p = rebuilt();
    EXPECT_EQ(nullptr, p.GetAxisIndex(AcGePoint3d(1000, 1000, 0)));                                 // mixed
    EXPECT_EQ(nullptr, p.GetAxisIndex(AcGePoint3d(6500 * std::cos(0.8), 6500 * std::sin(0.8), 0))); // arc grid
    auto* map = static_cast<CAxisMap*>(p.GetAxisIndex(AcGePoint3d(101000, 2000, 0)));
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(CString(L"H"), map->GetName());
    AcDbObjectId id;
    double distance = 0;
    EXPECT_EQ(1, p.GetLineAround(AcGePoint3d(-100100, 50, 0), AcGeVector3d::kXAxis, id, distance));
    EXPECT_EQ(plainId, id);
    EXPECT_EQ(-1, p.GetAxisLineType(plainId));

    // An arc grid component is placed by the nearest lines.
    const AcDbObjectId inArc = area(5500, 100, 5700, 300);
    CAxisPosition::PosInfo info;
    EXPECT_FALSE(p.GetGJAxisPos(inArc, info).IsEmpty());
    expectInfo(info, -1, -1, -1, -1);
    (void)arcIds;
}

TEST_F(AxisCacheTest, RaysSkipParallelLinesAndFindTheNearerCrossingOfAnArc)
{
    layLongGrid();
    const AcDbObjectId circle =
        tag(new AcDbArc(AcGePoint3d(30000, 0, 0), 2000, 0, 2 * kPi - 0.001), 0x2001, L"R", L"Arcs");
    Position& p = rebuilt();
    AcDbObjectId id;
    double distance = 0;
    // Along line A itself, and within one degree of it: line A is not found.
    EXPECT_EQ(1, p.GetLineAround(AcGePoint3d(-4000, 0, 0), AcGeVector3d::kXAxis, id, distance));
    EXPECT_EQ(CString(L"1"), tagOf(id).number);
    EXPECT_NEAR(4000, distance, 1e-6);
    EXPECT_EQ(1, p.GetLineAround(AcGePoint3d(-4000, 1, 0), AcGeVector3d(1, std::tan(radians(0.9)), 0), id, distance));
    EXPECT_EQ(CString(L"1"), tagOf(id).number);
    // Just over one degree it is.
    EXPECT_EQ(1, p.GetLineAround(AcGePoint3d(-4000, 50, 0), AcGeVector3d(1, -std::tan(radians(1.1)), 0), id, distance));
    EXPECT_EQ(CString(L"A"), tagOf(id).number);
    // The arc at x = 28000 and 32000 along y = 0 from x = 20000.
    EXPECT_EQ(1, p.GetLineAround(AcGePoint3d(20000, 100, 0), AcGeVector3d::kXAxis, id, distance));
    EXPECT_EQ(circle, id);
    EXPECT_NEAR(10000 - std::sqrt(2000.0 * 2000 - 100 * 100), distance, 1e-6);
    EXPECT_EQ(0, p.GetLineAround(AcGePoint3d(20000, 30000, 0), AcGeVector3d::kXAxis, id, distance));
}

TEST_F(AxisCacheTest, PointGridFallsBackToTheOtherRaysAndPrefersTheXCandidate)
{
    layLongGrid();
    line(20000, -5000, 20000, 3000, 0x601, L"1", L"H");
    line(21000, -5000, 21000, 3000, 0x601, L"2", L"H");
    line(16000, -3000, 22000, -3000, 0x1801, L"A", L"H");
    line(16000, -4000, 22000, -4000, 0x1801, L"B", L"H");
    Position& p = rebuilt();
    auto nameAt = [&](double x, double y) {
        auto* map = static_cast<CAxisMap*>(p.GetAxisIndex(AcGePoint3d(x, y, 0)));
        return map ? map->GetName() : CString(L"none");
    };
    EXPECT_EQ(CString(L"G"), nameAt(1000, 1000));
    EXPECT_EQ(CString(L"G"), nameAt(16000, 14000)); // lines only to the west and south
    EXPECT_EQ(CString(L"H"), nameAt(18000, -3500)); // x finds H's bay 1, y finds H's depth
    EXPECT_EQ(CString(L"H"), nameAt(18000, 1000));  // x: H's bay 1; y: G's depth A -- x wins
    EXPECT_EQ(CString(L"none"), nameAt(30000, 20000));

    // An outline crossing a line takes that line's grid; one crossing none
    // the grid around its first vertex.
    EXPECT_EQ(CString(L"H"), static_cast<CAxisMap*>(p.GetAxisIndex(square(20500, -3500, 21500, -2500)))->GetName());
    EXPECT_EQ(CString(L"G"), static_cast<CAxisMap*>(p.GetAxisIndex(square(1000, 1000, 2000, 2000)))->GetName());
    AcDbPolyline empty;
    EXPECT_EQ(nullptr, p.GetAxisIndex(empty));
}

TEST_F(AxisCacheTest, CacheIsASnapshotButRaysReadTheLinesAsTheyAre)
{
    layLongGrid();
    const AcDbObjectId two = line(6000, -5000, 6000, 15000, 0x601, L"3", L"Other");
    Position& p = rebuilt();
    setLineEnds(two, AcGePoint3d(9000, -5000, 0), AcGePoint3d(9000, 15000, 0));
    AcDbObjectId id;
    double distance = 0;
    EXPECT_EQ(1, p.GetLineAround(AcGePoint3d(8000, 1000, 0), AcGeVector3d::kXAxis, id, distance));
    EXPECT_EQ(two, id);
    EXPECT_NEAR(1000, distance, 1e-9);
    AcDbObjectIdArray crossing;
    p.GetLineIntersectWith(square(5000, 1000, 7000, 2000), crossing);
    ASSERT_EQ(2, crossing.length()); // line 2 and the moved line, at its old place
    EXPECT_EQ(two, crossing.last());
    crossing.removeAll();
    p.GetLineIntersectWith(square(8500, 1000, 9500, 2000), crossing);
    EXPECT_TRUE(crossing.isEmpty());
}

// The rays read lines moved far beyond the drawn extents, erased or brought
// back after the rebuild, in every direction, as a scan of every line would.
TEST_F(AxisCacheTest, RaysFollowLinesMovedErasedAndUnerasedAfterTheRebuild)
{
    layLongGrid();
    const AcDbObjectId far = line(3000, -5000, 3000, 15000, 0x601, L"3", L"G");
    const AcDbObjectId gone = line(-5000, 2500, 15000, 2500, 0x1801, L"C", L"G");
    Position& p = rebuilt();
    setLineEnds(far, AcGePoint3d(400000, -5000, 0), AcGePoint3d(400000, 15000, 0));
    auto setErased = [](AcDbObjectId id, bool erased) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite, true));
        entity->erase(erased);
        entity->close();
    };
    setErased(gone, true);
    AcDbObjectId id;
    double distance = 0;
    ASSERT_EQ(1, p.GetLineAround(AcGePoint3d(7000, 1000, 0), AcGeVector3d::kXAxis, id, distance));
    EXPECT_EQ(far, id);
    EXPECT_NEAR(393000, distance, 1e-6);
    ASSERT_EQ(1, p.GetLineAround(AcGePoint3d(500000, 1000, 0), -AcGeVector3d::kXAxis, id, distance));
    EXPECT_EQ(far, id);
    ASSERT_EQ(1, p.GetLineAround(AcGePoint3d(1000, 1000, 0), AcGeVector3d::kYAxis, id, distance));
    EXPECT_NEAR(4000, distance, 1e-9); // B, not the erased C
    setErased(gone, false);
    ASSERT_EQ(1, p.GetLineAround(AcGePoint3d(1000, 1000, 0), AcGeVector3d::kYAxis, id, distance));
    EXPECT_EQ(gone, id);
    EXPECT_NEAR(1500, distance, 1e-9);
    ASSERT_EQ(1, p.GetLineAround(AcGePoint3d(1000, 14000, 0), -AcGeVector3d::kYAxis, id, distance));
    EXPECT_NEAR(9000, distance, 1e-9);
}

TEST_F(AxisCacheTest, CacheBelongsToItsDatabase)
{
    layLongGrid();
    const AcDbObjectId cell = area(1000, 1000, 5000, 4000);
    Position& p = rebuilt();
    EXPECT_EQ(db, p.GetCacheDatabase());
    CAxisPosition::PosInfo info;
    EXPECT_EQ(CString(L"(1~2,A~B)"), p.GetGJAxisPos(cell, info));
    {
        // The same component in another drawing: answered as with no cache.
        AcDbDatabase other;
        AcDbObjectId copy;
        auto* outline = new AcDbPolyline();
        rectangle(*outline, 1000, 1000, 5000, 4000);
        ASSERT_NE(0, CGUtilDb::append(&other, outline, copy));
        outline->close();
        WQPubFun::SetComIdOfObj(copy, 77);
        EXPECT_EQ(CString(L"(,)"), p.GetGJAxisPos(copy, info));
        AcDbObjectIdArray list;
        list.append(copy);
        EXPECT_EQ(CString(), p.GetGJAxisPos(list, info));
        p.RegetAllAxis(&other);
        EXPECT_EQ(&other, p.GetCacheDatabase());
    }
    // Its database is gone: so is the cache.
    EXPECT_EQ(nullptr, p.GetCacheDatabase());
    AcDbObjectId id;
    double distance = 0;
    EXPECT_EQ(0, p.GetLineAround(AcGePoint3d(-4000, 1000, 0), AcGeVector3d::kXAxis, id, distance));
}

TEST_F(AxisCacheTest, LineTypesByKindWord)
{
    struct Case {
        int kind;
        int type;
    } cases[] = {{0x601, 1}, {0x201, 1},  {0x400 | 0x1000, 1}, {0x2001, 1}, {0x1801, 0},
                 {0x800, 0}, {0x4001, 0}, {0x1, -1},           {0x8, -1}};
    Position p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.type, p.GetAxisLineType(line(0, 0, 1, 1, c.kind, L"1", L"K")));
    }
    EXPECT_EQ(-1, p.GetAxisLineType(AcDbObjectId()));
    EXPECT_EQ(-1, Position::IndexOfMax(AcArray<int>()));
    EXPECT_EQ(-1, Position::IndexOfMin(AcArray<double>()));
    AcArray<int> votes;
    votes.append(1);
    votes.append(2);
    votes.append(2);
    EXPECT_EQ(1, Position::IndexOfMax(votes));
}

TEST_F(AxisCacheTest, AllAxisLinesOfTheWorkingDrawing)
{
    CAxisXML_Line grid = straightGrid();
    draw(grid);
    Position p;
    AcDbObjectIdArray ids;
    p.GetAllAxisLines(ids);
    EXPECT_EQ(6, ids.length());
}

} // namespace
