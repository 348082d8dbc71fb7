// The editing logic on drawn grids: the number filter, copies of axis
// entities, the whole-grid move, delete and align, the auxiliary lines and
// the grid an object belongs to.

#include "PlainLine.h"
#include "support/QVAxisTestFixture.h"

#include "shell/CmdsAxisCommands.h"
#include "shell/CompLogicAxis.h"

#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "logicdata/UIFunction.h"
#include "project/AccessProject_ProjectInfoTable.h"

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbLine.h"

#include <cmath>

using namespace qvaxistest;

namespace {

class GridLogicTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        CAxisXML_Line straight = straightGrid();
        grid = draw(straight);
        gridId = tagOf(grid.first()).app;
    }

    // The same grid again, 20000 to the east of the first.
    AcDbObjectIdArray drawSecondGrid()
    {
        CAxisXML_Line second = straightGrid();
        CQVAxis drawer(&second);
        drawer.SetInsertPoint(AcGePoint3d(20000, 0, 0));
        AcDbObjectIdArray ids;
        EXPECT_EQ(1, drawer.DrawGrid(ids, 1));
        return ids;
    }

    AcDbObjectId plainLine(const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to)
    {
        return ::plainLine(db, layer, from, to);
    }
    AcDbObjectIdArray ofNumber(const CString& number)
    {
        AcDbObjectIdArray out;
        logic.FilterByNumber(grid, number, out);
        return out;
    }
    static AcGePoint3d startOf(AcDbObjectId id)
    {
        AcGePoint3d start;
        withEntity<AcDbLine>(id, [&](const AcDbLine& l) { start = l.startPoint(); });
        return start;
    }

    CCompLogicAxis& logic = *CCompLogicAxis::Instance();
    AcDbObjectIdArray grid;
    CString gridId;
};

TEST_F(GridLogicTest, TheNumberFilterMatchesTheNumberOrTheTextAndTheFlagsDropDimensions)
{
    const AcDbObjectIdArray two = ofNumber(L"2");
    // The chains 1-2 and 2-3 on both bay sides carry 2 in one of their fields.
    EXPECT_EQ(4, ofKind(two, 0x208).length() + ofKind(two, 0x408).length());
    EXPECT_EQ(1, ofKind(two, 0x601).length());
    AcDbObjectIdArray noDimensions;
    logic.FilterByFlags(two, L"^", 0x28, noDimensions);
    EXPECT_EQ(0, tagged(noDimensions, [](const Tag& t) { return (t.kind & 0x28) != 0; }).length());
    EXPECT_EQ(two.length() - 4, noDimensions.length());
    EXPECT_EQ(0, ofNumber(L"b").length()) << "case-sensitive";

    const AcDbObjectId plain = plainLine(L"0", AcGePoint3d(), AcGePoint3d(1, 0, 0));
    AcDbObjectIdArray withPlain = grid;
    withPlain.append(plain);
    AcDbObjectIdArray empty;
    logic.FilterByNumber(withPlain, CString(), empty);
    ASSERT_EQ(1, empty.length());
    EXPECT_EQ(plain, empty[0]);
}

TEST_F(GridLogicTest, ACopyBelongsToTheGridWithRecordsOfItsOwn)
{
    const AcDbObjectId line2 = ofKind(ofNumber(L"2"), 0x601).first();
    AcDbObjectId copy;
    ASSERT_EQ(RTNORM, logic.CloneAxisEntity(line2, copy));
    ASSERT_NE(line2, copy);
    const Tag copied = tagOf(copy);
    EXPECT_EQ(gridId, copied.app);
    EXPECT_EQ(0x601, copied.kind);
    EXPECT_EQ(CString(L"2"), copied.number);

    ASSERT_EQ(1, CQVEntBase().ReleaseExtData(copy));
    EXPECT_EQ(0, tagOf(copy).read);
    const Tag source = tagOf(line2);
    EXPECT_EQ(1, source.read) << "releasing the copy's records leaves the source's";
    EXPECT_EQ(0x601, source.kind);

    AcDbObjectIdArray copies;
    AcDbObjectIdArray sources;
    sources.append(line2);
    sources.append(AcDbObjectId()); // cannot be copied
    EXPECT_EQ(RTNORM, logic.CloneAxisEntities(sources, copies));
    EXPECT_EQ(1, copies.length());
}

TEST_F(GridLogicTest, AnUntaggedPickHasNoGridAndMoveAndDeleteTakeTheAuxiliaryLayerAlone)
{
    const AcDbObjectId plain = plainLine(L"0", AcGePoint3d(), AcGePoint3d(1, 0, 0));
    const AcDbObjectId aid = plainLine(L"QV_轴网Aid", AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(RTERROR, logic.CollectGridOfEntity(plain, ids));
    ads_name name = {0, 0};
    ASSERT_EQ(Acad::eOk, acdbGetAdsName(name, plain));
    EXPECT_EQ(RTERROR, logic.CollectGridOfEntityName(name, ids));
    EXPECT_TRUE(ids.isEmpty());
    ASSERT_EQ(Acad::eOk, acdbGetAdsName(name, grid.first()));
    EXPECT_EQ(RTNORM, logic.CollectGridOfEntityName(name, ids));
    EXPECT_EQ(grid.length(), ids.length());
    InputQueue::QueueText(L"@10,0");
    EXPECT_EQ(RTNORM, logic.MoveGrid(plain, AcGePoint3d()));
    expectPoint(AcGePoint3d(10, 5, 0), startOf(aid));
    expectPoint(AcGePoint3d(0, 0, 0), startOf(plain));
    EXPECT_EQ(1, CQvDrag::LastDrag().ids.length());
    EXPECT_EQ(1, CQvDrag::LastDrag().highlighted) << "highlighted while dragged";

    logic.DeleteGrid(plain);
    EXPECT_TRUE(aid.isErased());
    EXPECT_FALSE(plain.isErased());
    EXPECT_FALSE(grid.first().isErased());
}

TEST_F(GridLogicTest, AlignAboutCoincidingPointsChangesNothing)
{
    const AcDbObjectId line2 = ofKind(ofNumber(L"2"), 0x601).first();
    for (int scale : {0, 1}) {
        CommandLine::Clear();
        EXPECT_EQ(RTERROR, logic.AlignGrid(line2, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0), AcGePoint3d(1e-7, 0, 0),
                                           AcGePoint3d(9, 9, 0), scale));
        EXPECT_EQ(RTERROR, logic.AlignGrid(line2, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0), AcGePoint3d(1, 0, 0),
                                           AcGePoint3d(5, 5, 0), scale));
        EXPECT_EQ("\n源点或目标点重合，不能对齐!\n源点或目标点重合，不能对齐!", CommandLine::Transcript().ToUtf8());
        expectPoint(AcGePoint3d(3000, -500, 0), startOf(line2));
    }
}

TEST_F(GridLogicTest, ExtentsHoldACornerOnlyByTheMaximumOrTheMinimum)
{
    const AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
    struct Case {
        AcGePoint3d low, high;
        int held;
    } const cases[] = {
        {{5, 5, 0}, {20, 20, 0}, 1},   // the minimum inside
        {{-5, -5, 0}, {5, 5, 0}, 1},   // the maximum inside
        {{10, 10, 0}, {30, 30, 0}, 1}, // on the edge
        {{-5, -5, 0}, {15, 15, 0}, 0}, // holds the whole box, no corner in it
        {{-5, 5, 0}, {15, 6, 0}, 0},   // crosses it
        {{11, 0, 0}, {12, 1, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.held, CCompLogicAxis::ExtentsHoldCorner(box, AcDbExtents(c.low, c.high)));

    AcDbExtents grown(AcGePoint3d(0, 0, 3), AcGePoint3d(1, 1, 4));
    CCompLogicAxis::ExtendExtents(grown, AcDbExtents(AcGePoint3d(-2, 0.5, -9), AcGePoint3d(0.5, 7, 9)));
    expectPoint(AcGePoint3d(-2, 0, 0), grown.minPoint());
    expectPoint(AcGePoint3d(1, 7, 0), grown.maxPoint());
}

TEST_F(GridLogicTest, AnObjectGoesToTheGridHoldingACornerOfItsBoxElseToTheFirstGridMet)
{
    // Grid A is the straight one (0..6000 with overhangs), met first; grid B
    // the same shape at (20000, 0); grid C a small copy at (50000, 0).
    const AcDbObjectIdArray gridB = drawSecondGrid();
    ASSERT_FALSE(gridB.isEmpty());
    const CString idB = tagOf(gridB.first()).app;
    CAxisXML_Line third = straightGrid();
    CQVAxis drawerC(&third);
    drawerC.SetInsertPoint(AcGePoint3d(50000, 0, 0));
    AcDbObjectIdArray gridC;
    ASSERT_EQ(1, drawerC.DrawGrid(gridC, 1));
    const CString idC = tagOf(gridC.first()).app;

    struct Case {
        const char* name;
        AcGePoint3d from, to;
        CString expected;
    } const cases[] = {
        {"minimum corner in B, maximum in none", {21000, 1000, 0}, {40000, 40000, 0}, idB},
        {"inside A", {1000, 1000, 0}, {2000, 1000, 0}, gridId},
        {"overlapping A and B: the first met", {5000, 1000, 0}, {21000, 1000, 0}, gridId},
        {"outside every grid", {90000, 0, 0}, {91000, 0, 0}, gridId},
        {"holds all of C, no corner in it", {45000, -5000, 0}, {62000, 9000, 0}, gridId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId object = plainLine(L"0", c.from, c.to);
        CString found;
        EXPECT_EQ(1, logic.FindGridOfObject(object, found));
        EXPECT_EQ(c.expected, found);
    }
}

TEST_F(GridLogicTest, AuxiliaryLinesTakeTheColourOfTheAxisLayersLockState)
{
    ASSERT_EQ(1, CAccessProject_ProjectInfoTable().SetColorOfAxis(L"5"));
    struct Case {
        int axisLocked;
        int color;
    } const cases[] = {{1, 5}, {0, 1}};
    for (const Case& c : cases) {
        QvLayer::LockLayer(L"QV_轴网", c.axisLocked);
        const AcDbObjectId object = plainLine(L"0", AcGePoint3d(1000, 1000, 0), AcGePoint3d(2000, 1000, 0));
        QvFun::ent::HighLight(object);
        AcDbObjectIdArray ids;
        ids.append(object);
        logic.MakeAuxiliaryAxisLines(ids);
        EXPECT_EQ(CString(L"QV_轴网Aid"), layerOf(object));
        withEntity<AcDbEntity>(object, [&](const AcDbEntity& e) {
            EXPECT_EQ(c.color, e.colorIndex());
            EXPECT_FALSE(e.isHighlighted());
        });
        const Tag tag = tagOf(object);
        EXPECT_EQ(gridId, tag.app);
        EXPECT_EQ(gridId, tag.tagText);
        EXPECT_EQ(CString(L"QV_轴网Aid"), tag.layer);
        EXPECT_EQ(c.axisLocked, QvLayer::IsLayerLocked(L"QV_轴网Aid"));
    }
    QvLayer::LockLayer(L"QV_轴网", 0);
    ASSERT_EQ(1, CAccessProject_ProjectInfoTable().SetColorOfAxis(L"abc"));
    QvLayer::LockLayer(L"QV_轴网", 1);
    const AcDbObjectId object = plainLine(L"0", AcGePoint3d(1000, 2000, 0), AcGePoint3d(2000, 2000, 0));
    AcDbObjectIdArray ids;
    ids.append(object);
    logic.MakeAuxiliaryAxisLines(ids);
    withEntity<AcDbEntity>(object, [](const AcDbEntity& e) { EXPECT_EQ(8, e.colorIndex()); });
}

TEST_F(GridLogicTest, AuxiliaryLinesInADrawingWithoutGridsStayUntagged)
{
    logic.DeleteGrid(grid.first());
    const AcDbObjectId object = plainLine(L"0", AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    CString found = L"none";
    EXPECT_EQ(0, logic.FindGridOfObject(object, found));
    EXPECT_EQ(CString(L"none"), found);
    AcDbObjectIdArray ids;
    ids.append(object);
    logic.MakeAuxiliaryAxisLines(ids);
    EXPECT_EQ(CString(L"QV_轴网Aid"), layerOf(object));
    EXPECT_EQ(0, tagOf(object).read);
}

// Objects converted together get the grids they would get one by one,
// though converting one changes what the next one's search reads.
TEST_F(GridLogicTest, AConvertedObjectOnTheAxisLayerWidensTheBoxOfItsGridForTheNext)
{
    const AcDbObjectIdArray gridB = drawSecondGrid();
    ASSERT_FALSE(gridB.isEmpty());
    const AcDbObjectId across = plainLine(L"QV_轴网", AcGePoint3d(1000, 1000, 0), AcGePoint3d(30000, 3000, 0));
    const AcDbObjectId inB = plainLine(L"0", AcGePoint3d(21000, 1000, 0), AcGePoint3d(22000, 1000, 0));
    AcDbObjectIdArray ids;
    ids.append(across);
    ids.append(inB);
    logic.MakeAuxiliaryAxisLines(ids);
    EXPECT_EQ(gridId, tagOf(across).app);
    EXPECT_EQ(gridId, tagOf(inB).app) << "the widened box of the first grid holds it";
}

TEST_F(GridLogicTest, AConvertedAuxiliaryLineMetFirstNamesTheFirstGridForTheNext)
{
    logic.DeleteGrid(grid.first());
    const AcDbObjectId aid = plainLine(L"QV_轴网Aid", AcGePoint3d(21000, 1000, 0), AcGePoint3d(22000, 1000, 0));
    CAxisXML_Line first = straightGrid();
    draw(first);
    const AcDbObjectIdArray gridB = drawSecondGrid();
    ASSERT_FALSE(gridB.isEmpty());
    const CString idB = tagOf(gridB.first()).app;
    const AcDbObjectId outside = plainLine(L"0", AcGePoint3d(90000, 0, 0), AcGePoint3d(91000, 0, 0));
    AcDbObjectIdArray ids;
    ids.append(aid);
    ids.append(outside);
    logic.MakeAuxiliaryAxisLines(ids);
    EXPECT_EQ(idB, tagOf(aid).app);
    EXPECT_EQ(idB, tagOf(outside).app) << "the first grid met is the one the auxiliary line now names";
}

TEST_F(GridLogicTest, AGridThatStaysLockedIsRefusedAndRelocked)
{
    CCompLogicAxis::Instance()->LockAxisLayers(1);
    MessageBoxLog::Clear();
    QvLayer::SetUnlockRefused(1);
    const AcDbObjectId line2 = ofKind(ofNumber(L"2"), 0x601).first();
    InputQueue::QueuePick(line2, AcGePoint3d());
    CCmdsAxisCommands::Instance()->DelAxis();
    QvLayer::SetUnlockRefused(0);
    ASSERT_EQ(1u, MessageBoxLog::Boxes().size());
    EXPECT_EQ(CString(L"轴网被锁定不能编辑!"), MessageBoxLog::Boxes()[0].text);
    EXPECT_FALSE(line2.isErased());
    EXPECT_EQ(1, InputQueue::Pending()) << "nothing was asked";
    EXPECT_EQ(1, QvLayer::IsLayerLocked(L"QV_轴网"));
    CCmdsAxisCommands::Release();
}

} // namespace
