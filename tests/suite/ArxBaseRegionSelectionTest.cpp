// Window, crossing, polygon and user selections of the suite's selection set,
// and the single pick that goes on into a window.

#include "ArxBaseTestFixture.h"

#include "arxbase/ArxDbgSelSet.h"
#include "arxbase/QvFunCad.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"
#include "hooks/SelectionSetCount.h"

namespace {

using QvFun::cad::ArxDbgSelSet;

class RegionSelectionTest : public ArxBaseTest {
protected:
    void SetUp() override
    {
        ArxBaseTest::SetUp();
        InputQueue::Clear();
        CommandLine::Clear();
        inside = MakeLine(m_db, AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
        across = MakeLine(m_db, AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
        m_open = SelectionSetCount::Open();
    }
    void TearDown() override
    {
        EXPECT_EQ(m_open, SelectionSetCount::Open());
        InputQueue::Clear();
        ArxBaseTest::TearDown();
    }

    static AcDbObjectIdArray Members(const ArxDbgSelSet& set)
    {
        AcDbObjectIdArray ids;
        set.asArray(ids);
        return ids;
    }

    AcDbObjectId inside, across;
    int m_open = 0;
};

TEST_F(RegionSelectionTest, RegionsSelectWhatLiesInsideOrCrosses)
{
    const AcGePoint3d low(0, 0, 0), high(10, 3, 0);
    ArxDbgSelSet set;
    ASSERT_EQ(ArxDbgSelSet::kSelected, set.windowSelect(low, high));
    EXPECT_EQ(idArray({inside}), Members(set));
    ASSERT_EQ(ArxDbgSelSet::kSelected, set.crossingSelect(high, low));
    EXPECT_EQ(idArray({inside, across}), Members(set));

    AcGePoint3dArray polygon;
    for (const AcGePoint3d& p : {AcGePoint3d(4, 0, 0), AcGePoint3d(6, 0, 0), AcGePoint3d(6, 1, 0)})
        polygon.append(p);
    ASSERT_EQ(ArxDbgSelSet::kSelected, set.crossingPolygonSelect(polygon));
    EXPECT_EQ(idArray({across}), Members(set));
    polygon.removeLast();
    EXPECT_EQ(ArxDbgSelSet::kNone, set.crossingPolygonSelect(polygon));
    EXPECT_EQ(0, set.length());
}

TEST_F(RegionSelectionTest, UserSelectionShowsItsPromptAndAnswersItsStatus)
{
    ArxDbgSelSet set;
    InputQueue::QueuePick(across, AcGePoint3d(5, 0, 0));
    InputQueue::QueueEnter();
    ASSERT_EQ(ArxDbgSelSet::kSelected, set.userSelect(L"\n选择轴线:", L"选择对象"));
    EXPECT_EQ(idArray({across}), Members(set));
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"选择轴线:"));
    InputQueue::QueueEnter();
    EXPECT_EQ(ArxDbgSelSet::kNone, set.userSelect(L"", L""));
    InputQueue::QueueCancel();
    EXPECT_EQ(ArxDbgSelSet::kCanceled, set.userSelect(L"", L""));
}

TEST_F(RegionSelectionTest, SingleSelAnswersThePickOrWhereItMissed)
{
    AcDbObjectId id;
    AcGePoint3d pick;
    InputQueue::QueuePick(inside, AcGePoint3d(1.5, 1.5, 0));
    EXPECT_EQ(RTNORM, QvFun::cad::SingleSel(id, pick, L"\n选择:"));
    EXPECT_EQ(inside, id);
    EXPECT_EQ(1.5, pick.x);

    InputQueue::QueuePoint(AcGePoint3d(20, 20, 0)); // nothing there
    EXPECT_EQ(RTERROR, QvFun::cad::SingleSel(id, pick, L"\n选择:"));
    EXPECT_EQ(20.0, pick.x);
    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, QvFun::cad::SingleSel(id, pick, L"\n选择:"));
}

TEST_F(RegionSelectionTest, WOrCSelMakesAWindowToTheRightAndACrossingToTheLeft)
{
    const struct {
        AcGePoint3d first, second;
        int status;
        AcDbObjectIdArray ids;
    } cases[] = {
        {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 3, 0), RTNORM, idArray({inside})},
        {AcGePoint3d(10, 3, 0), AcGePoint3d(0, 0, 0), RTNORM, idArray({inside, across})},
        {AcGePoint3d(20, 20, 0), AcGePoint3d(30, 30, 0), RTNONE, idArray({})},
    };
    for (const auto& c : cases) {
        InputQueue::QueuePoint(c.second);
        AcDbObjectIdArray ids;
        EXPECT_EQ(c.status, QvFun::cad::WOrCSel(c.first, ids));
        EXPECT_EQ(c.ids, ids);
    }
    AcDbObjectIdArray none;
    EXPECT_EQ(RTCAN, QvFun::cad::WOrCSel(AcGePoint3d(0, 0, 0), none));
}

} // namespace
