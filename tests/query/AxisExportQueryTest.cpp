// The facade's queries on a drawn grid: the axis lines, selections of them,
// pieces cut between crossings, crossing points and polygons.

#include "AxisExportTestFixture.h"

#include "arxbase/HideQVOsnap.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "hooks/CommandLine.h"
#include "hooks/CommandRecord.h"
#include "hooks/InputQueue.h"
#include "mfc/Exception.h"

#include <functional>
#include <stdexcept>
#include <utility>

using namespace axisexporttest;

namespace {

using Segment = std::pair<AcGePoint3d, AcGePoint3d>;

Segment segmentOf(AcDbObjectId id)
{
    Segment s;
    withEntity<AcDbLine>(id, [&](const AcDbLine& line) { s = {line.startPoint(), line.endPoint()}; });
    return s;
}

void expectSegment(AcDbObjectId id, double x1, double y1, double x2, double y2)
{
    const Segment s = segmentOf(id);
    expectPoint(AcGePoint3d(x1, y1, 0), s.first);
    expectPoint(AcGePoint3d(x2, y2, 0), s.second);
}

AcGePoint3dArray polygon(std::initializer_list<AcGePoint3d> points)
{
    AcGePoint3dArray out;
    for (const AcGePoint3d& p : points)
        out.append(p);
    return out;
}

void queuePicks(std::initializer_list<AcDbObjectId> ids)
{
    for (const AcDbObjectId& id : ids)
        InputQueue::QueuePick(id, AcGePoint3d());
    InputQueue::QueueEnter();
}

class QueryTest : public DrawnGridTest {
protected:
    void TearDown() override
    {
        CommandRecord::Clear();
        DrawnGridTest::TearDown();
    }
};

TEST_F(QueryTest, AxisLinesOfTheDrawingAreListedAfreshEachTime)
{
    const AcDbObjectId aid = lineOnLayer(db, AcGePoint3d(0, 9000, 0), AcGePoint3d(9000, 9000, 0), L"QV_轴网Aid");
    auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 100.0);
    AcDbObjectId circleId;
    CGUtilDb::append(db, circle, circleId);
    circle->setLayer(L"QV_轴网");
    circle->close();

    AcDbObjectIdArray selected = idArray({db->modelSpaceId()});
    facade.GetAllAxisLine(selected);
    AcDbObjectIdArray walked = idArray({db->modelSpaceId()});
    facade.GetAllAxisLine(db, walked);
    AcDbObjectIdArray expected = axes;
    expected.append(aid);
    for (const AcDbObjectIdArray* found : {&selected, &walked}) {
        EXPECT_EQ(7, found->length());
        for (const AcDbObjectId& id : expected)
            EXPECT_TRUE(found->contains(id));
    }

    AcDbObjectIdArray axisIds = idArray({db->modelSpaceId()}), dimIds;
    EXPECT_TRUE(CAxisExport::GetAllAxisInfo(db, axisIds, dimIds));
    EXPECT_EQ(9, axisIds.length()); // kept entry, 6 axis lines, the auxiliary line, the circle
    EXPECT_TRUE(axisIds.contains(circleId));
    EXPECT_EQ(modelSpace(db).length() - 8, dimIds.length());
    EXPECT_FALSE(CAxisExport::GetAllAxisInfo(nullptr, axisIds, dimIds));

    // an empty drawing: both forms still empty the list
    acDocManager->appContextNewDocument(nullptr);
    AcDbObjectIdArray none = idArray({aid});
    facade.GetAllAxisLine(none);
    EXPECT_TRUE(none.isEmpty());
    none.append(aid);
    facade.GetAllAxisLine(nullptr, none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(QueryTest, KindsOfAxisLines)
{
    EXPECT_EQ(1, facade.GetLineType(axis(L"2")));
    EXPECT_EQ(0, facade.GetLineType(axis(L"B")));
    EXPECT_EQ(-1, facade.GetLineType(lineOnLayer(db, AcGePoint3d(), AcGePoint3d(1, 0, 0), L"QV_轴网")));
    EXPECT_EQ(0, facade.IsArcAxis(axis(L"2")));
    CAxisXML_Arc arcs = arcGrid();
    const AcDbObjectIdArray arcIds = draw(arcs);
    EXPECT_EQ(1, facade.IsArcAxis(axisNamed(arcIds, L"A")));
    EXPECT_EQ(1, facade.IsArcAxis(axisNamed(arcIds, L"1")));
}

TEST_F(QueryTest, SelectedLinesAreCutAtTheirCrossingsNewestPieceFirst)
{
    const AcDbObjectId before = db->clayer();
    queuePicks({axis(L"2"), axis(L"A"), axis(L"B"), axis(L"C")});
    AcDbObjectIdArray pieces;
    ASSERT_EQ(RTNORM, facade.GetLine_Axis(pieces, L"\n选择轴网线:", 1));
    // only line 2 crosses the others more than once
    ASSERT_EQ(2, pieces.length());
    expectSegment(pieces[0], 3000, 3000, 3000, 6000);
    expectSegment(pieces[1], 3000, 0, 3000, 3000);
    EXPECT_EQ(CString(L"tempLayerName"), layerOf(pieces[0]));
    EXPECT_EQ(before, db->clayer());
    EXPECT_TRUE(CHideQVOsnap::IsOsnapOn());

    queuePicks({axis(L"2"), axis(L"A"), axis(L"C")});
    AcDbObjectIdArray whole;
    ASSERT_EQ(RTNORM, facade.GetLine_Axis(whole, L"", 0));
    ASSERT_EQ(1, whole.length());
    expectSegment(whole[0], 3000, 0, 3000, 6000);

    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, facade.GetLine_Axis(whole, L"", 0));
    InputQueue::QueueEnter();
    EXPECT_EQ(RTNONE, facade.GetLine_Axis(whole, L"", 0));
    EXPECT_EQ(1, whole.length());
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"选择对象")); // the prompt of an empty one
}

// Whatever the host's selection raises stays in the facade: an error answer
// and the message, for a class-library exception as for any other.
TEST_F(QueryTest, ASelectionThatRaisesAnswersAnErrorWithItsMessage)
{
    const std::function<void()> raisers[] = {[] { throw new CUserException(); },
                                             [] { throw std::runtime_error("broken"); }, [] { throw 7; }};
    for (std::size_t i = 0; i < std::size(raisers); ++i) {
        SCOPED_TRACE(i);
        InputQueue::SetSupplier([&](InputQueue::Answer&) -> bool {
            raisers[i]();
            return false;
        });
        AcDbObjectIdArray found;
        CommandLine::Clear();
        EXPECT_EQ(RTERROR, facade.GetLine_Select(found, L"\n选择轴网线:", 1));
        EXPECT_NE(-1, CommandLine::Transcript().Find(L"\n OneSel_Axis出错"));
        CommandLine::Clear();
        EXPECT_EQ(RTERROR, facade.GetLine_Axis(found, L"", 0));
        EXPECT_NE(-1, CommandLine::Transcript().Find(L"\n AskSelectObjsOnLayer is error"));
        EXPECT_TRUE(found.isEmpty());
    }
    InputQueue::SetSupplier(nullptr);
}

TEST_F(QueryTest, AllAxisLinesAreCutPairByPairOrWhole)
{
    AcDbObjectIdArray pieces;
    ASSERT_EQ(RTNORM, facade.GetLine_All(pieces, L"", 1));
    EXPECT_EQ(12, pieces.length());
    AcDbObjectIdArray whole;
    ASSERT_EQ(RTNORM, facade.GetLine_All(whole, L"", 0));
    ASSERT_EQ(6, whole.length());
    for (const AcDbObjectId& id : whole) {
        const Segment s = segmentOf(id);
        EXPECT_NEAR(6000.0, s.first.distanceTo(s.second), 1e-6);
    }
}

TEST_F(QueryTest, APickIsCutBetweenTheCrossingsAroundIt)
{
    const struct {
        AcGePoint3d pick;
        int status;
        double y1, y2;
    } cases[] = {
        {AcGePoint3d(3000, 1000, 0), RTNORM, 0, 3000},
        {AcGePoint3d(3000.5, 4000, 0), RTNORM, 3000, 6000},
        // on a crossing: the piece spans both of its neighbours
        {AcGePoint3d(3000, 3000.0000001, 0), RTNORM, 0, 6000},
        {AcGePoint3d(3000, 6400, 0), RTERROR, 0, 0},
        {AcGePoint3d(3000, -300, 0), RTERROR, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick.y);
        CommandLine::Clear();
        InputQueue::QueuePick(axis(L"2"), c.pick);
        AcDbObjectIdArray pieces;
        ASSERT_EQ(c.status, facade.GetLine_Select(pieces, L"\n选择轴网线:", 1));
        if (c.status == RTNORM) {
            ASSERT_EQ(1, pieces.length());
            expectSegment(pieces[0], 3000, c.y1, 3000, c.y2);
        } else {
            EXPECT_TRUE(pieces.isEmpty());
            EXPECT_NE(-1, CommandLine::Transcript().Find(L"选择点失败，不能选在端部!"));
        }
    }
}

TEST_F(QueryTest, APickOnEmptySpaceGoesOnIntoAWindow)
{
    // a crossing window around the crossing of 2 and A catches just those two
    InputQueue::QueuePoint(AcGePoint3d(3100, 100, 0));
    InputQueue::QueuePoint(AcGePoint3d(2900, -100, 0));
    AcDbObjectIdArray pieces;
    EXPECT_EQ(RTNORM, facade.GetLine_Select(pieces, L"\n选择轴网线:", 1));
    EXPECT_TRUE(pieces.isEmpty());

    // a crossing window over all of the grid cuts every line
    InputQueue::QueuePoint(AcGePoint3d(7000, 7000, 0));
    InputQueue::QueuePoint(AcGePoint3d(-1000, -1000, 0));
    EXPECT_EQ(RTNORM, facade.GetLine_Select(pieces, L"", 1));
    EXPECT_EQ(12, pieces.length());

    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, facade.GetLine_Select(pieces, L"", 1));
}

TEST_F(QueryTest, OldSelectionPicksALineOfTheAxisLayer)
{
    InputQueue::QueuePick(axis(L"B"), AcGePoint3d(4500, 3000, 0));
    AcDbObjectIdArray pieces;
    ASSERT_EQ(RTNORM, facade.GetLine_Select_Old(pieces, L"unused"));
    ASSERT_EQ(1, pieces.length());
    expectSegment(pieces[0], 3000, 3000, 6000, 3000);
    EXPECT_EQ(RTCAN, facade.GetLine_Select_Old(pieces, L""));
}

TEST_F(QueryTest, CrossingPointsOfTheSelectedLines)
{
    AcGePoint3dArray points;
    EXPECT_EQ(RTNORM, facade.GetPoint_Around(points, L""));
    EXPECT_EQ(RTNORM, facade.GetPoint_Select(points, L""));
    EXPECT_TRUE(points.isEmpty());

    queuePicks({axis(L"2"), axis(L"B")});
    ASSERT_EQ(RTNORM, facade.GetPoint_All(points, L"\n选择:"));
    ASSERT_EQ(2, points.length()); // once for each of the two lines
    expectPoint(AcGePoint3d(3000, 3000, 0), points[0]);
    expectPoint(AcGePoint3d(3000, 3000, 0), points[1]);

    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, facade.GetPoint_All(points, L""));
    EXPECT_EQ(2, points.length());
}

TEST_F(QueryTest, APolygonGivesTheLinesCrossingItAndTheirSpansInside)
{
    const AcGePoint3dArray square = polygon({AcGePoint3d(-100, -100, 0), AcGePoint3d(3100, -100, 0),
                                             AcGePoint3d(3100, 3100, 0), AcGePoint3d(-100, 3100, 0)});
    AcDbObjectIdArray lines = idArray({db->modelSpaceId()});
    ASSERT_EQ(RTNORM, facade.GetAxisByPolygen(square, lines));
    EXPECT_EQ((idArray({db->modelSpaceId(), axis(L"1"), axis(L"2"), axis(L"A"), axis(L"B")})), lines);

    AcDbObjectIdArray spans;
    ASSERT_EQ(RTNORM, facade.GetLineByPolygen(square, spans));
    ASSERT_EQ(4, spans.length());
    expectSegment(spans[0], 0, 3000, 3000, 3000); // B, made last
    expectSegment(spans[3], 0, 0, 0, 3000);       // 1, made first

    const AcGePoint3dArray two = polygon({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)});
    EXPECT_EQ(RTERROR, facade.GetLineByPolygen(two, spans));
    EXPECT_EQ(RTERROR, facade.GetAxisByPolygen(two, lines));
    EXPECT_EQ(4, spans.length());
}

TEST_F(QueryTest, ArcSpansRunBetweenTheExtremeCrossingsAlongTheArc)
{
    acDocManager->appContextNewDocument(nullptr);
    db = acdbHostApplicationServices()->workingDatabase();
    CAxisXML_Arc arcs = arcGrid();
    draw(arcs);
    const AcGePoint3dArray around = polygon({AcGePoint3d(-11000, -1000, 0), AcGePoint3d(11000, -1000, 0),
                                             AcGePoint3d(11000, 11000, 0), AcGePoint3d(-11000, 11000, 0)});
    AcDbObjectIdArray spans;
    ASSERT_EQ(RTNORM, facade.GetLineByPolygen(around, spans));
    int arcsFound = 0;
    for (const AcDbObjectId& id : spans) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(entity, id, AcDb::kForRead));
        if (const AcDbArc* arc = AcDbArc::cast(entity)) {
            ++arcsFound;
            EXPECT_NEAR(0.0, arc->startAngle(), 1e-9);
            EXPECT_NEAR(3.14159265358979, arc->endAngle(), 1e-9);
        }
        entity->close();
    }
    EXPECT_EQ(2, arcsFound);
}

TEST_F(QueryTest, TheCellAroundAPointComesFromTheHostsBoundary)
{
    CommandRecord::SetResponder([this](const CommandRecord::Items&) {
        auto* outline = new AcDbPolyline();
        const AcGePoint2d corners[] = {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}};
        for (unsigned int i = 0; i < 4; ++i)
            outline->addVertexAt(i, corners[i]);
        outline->setClosed(true);
        AcDbObjectId id;
        CGUtilDb::append(db, outline, id);
        outline->close();
        return RTNORM;
    });
    InputQueue::QueuePoint(AcGePoint3d(1500, 1500, 0));
    AcDbObjectIdArray pieces;
    ASSERT_EQ(RTNORM, facade.GetLine_Around(pieces, L"unused"));
    EXPECT_EQ(4, pieces.length());
    expectSegment(pieces[0], 0, 0, 3000, 0);

    ASSERT_EQ(1u, CommandRecord::Commands().size());
    const CommandRecord::Items& items = CommandRecord::Commands()[0];
    const std::vector<CString> texts{L"-boundary", L"A", L"B", L"N"};
    ASSERT_EQ(9u, items.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], items[i].text);
    EXPECT_EQ(RTPICKS, items[4].type);
    EXPECT_EQ(6, items[4].ids.length());
    EXPECT_EQ(CString(), items[5].text);
    EXPECT_EQ(CString(), items[6].text);
    EXPECT_EQ(RTPOINT, items[7].type);
    expectPoint(AcGePoint3d(1500, 1500, 0), items[7].point);
    EXPECT_EQ(CString(), items[8].text);

    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, facade.GetLine_Around(pieces, L""));
    EXPECT_EQ(1u, CommandRecord::Commands().size());
}

TEST_F(QueryTest, TheBoundaryOfAnEmptyDrawingRunsOnAnEmptySet)
{
    acDocManager->appContextNewDocument(nullptr);
    CommandRecord::SetResponder([](const CommandRecord::Items&) { return RTERROR; });
    InputQueue::QueuePoint(AcGePoint3d(1, 1, 0));
    AcDbObjectIdArray pieces;
    EXPECT_EQ(RTERROR, facade.GetLine_Around(pieces, L""));
    EXPECT_TRUE(pieces.isEmpty());
    EXPECT_EQ(0, CommandRecord::Commands()[0][4].ids.length());
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"the database has nothing."));
}

} // namespace
