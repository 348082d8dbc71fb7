// Window, crossing, crossing-polygon and user selections.

#include "support/AppendEntity.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdSelection.h"
#include "arx/ed/SelectionSetTable.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Chain = std::unique_ptr<resbuf, int (*)(resbuf*)>;
Chain chain(resbuf* rb) { return Chain(rb, acutRelRb); }

class SelectionRegionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = new AcDbDatabase();
        acDocManager->addDocument(m_db, true, L"Region.dwg");
        InputQueue::Clear();
        CommandLine::Clear();
        // inside (2,2)-(4,4), crossing x = 5, outside right, a circle inside
        inside = Add(new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(4, 4, 0)));
        crossing = Add(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 20, 0)));
        outside = Add(new AcDbLine(AcGePoint3d(30, 0, 0), AcGePoint3d(40, 0, 0)));
        circle = Add(new AcDbCircle(AcGePoint3d(7, 7, 0), AcGeVector3d::kZAxis, 1.0));
        m_openSets = SelectionSetTable::OpenCount();
    }
    void TearDown() override
    {
        InputQueue::Clear();
        acDocManager->closeAllDocuments();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EXPECT_EQ(SelectionSetTable::OpenCount(), m_openSets);
    }

    AcDbObjectId Add(AcDbEntity* entity)
    {
        const AcDbObjectId id = appendEntity(m_db->modelSpaceId(), entity);
        entity->close();
        return id;
    }

    // The status, and the members of the set (freed) when one was made.
    int Select(const ACHAR* mode, const void* pt1, const void* pt2, AcDbObjectIdArray& ids,
               const resbuf* filter = nullptr)
    {
        ads_name ss = {0, 0};
        const int status = acedSSGet(mode, pt1, pt2, filter, ss);
        if (status == RTNORM) {
            ids = *SelectionSetTable::Find(ss);
            acedSSFree(ss);
        }
        return status;
    }

    AcDbDatabase* m_db = nullptr;
    int m_openSets = 0;
    AcDbObjectId inside, crossing, outside, circle;
};

TEST_F(SelectionRegionTest, WindowTakesWhatLiesInsideAndCrossingAlsoWhatCrossesItsBorder)
{
    const ads_point a = {0, 0, 0}, b = {10, 10, 0};
    AcDbObjectIdArray ids;
    ASSERT_EQ(RTNORM, Select(L"W", a, b, ids));
    EXPECT_EQ(2, ids.length());
    EXPECT_TRUE(ids.contains(inside) && ids.contains(circle));

    ASSERT_EQ(RTNORM, Select(L"_C", b, a, ids));
    EXPECT_EQ(3, ids.length());
    EXPECT_TRUE(ids.contains(crossing));
    EXPECT_FALSE(ids.contains(outside));

    const ads_point far1 = {100, 100, 0}, far2 = {110, 110, 0};
    EXPECT_EQ(RTERROR, Select(L"W", far1, far2, ids));
    EXPECT_EQ(RTERROR, Select(L"W", a, nullptr, ids));

    Chain lines = chain(acutBuildList(RTDXF0, L"LINE", 0));
    ASSERT_EQ(RTNORM, Select(L"C", a, b, ids, lines.get()));
    EXPECT_EQ(2, ids.length());
}

TEST_F(SelectionRegionTest, CrossingPolygonTakesWhatLiesInsideOrCrossesIt)
{
    // a triangle around the inside line and through the long vertical one
    const ads_point p0 = {0, 0, 0}, p1 = {8, 0, 0}, p2 = {0, 8, 0}, p3 = {10, 10, 0};
    Chain triangle = chain(acutBuildList(RTPOINT, p0, RT3DPOINT, p1, RTPOINT, p2, 0));
    AcDbObjectIdArray ids;
    ASSERT_EQ(RTNORM, Select(L"CP", triangle.get(), nullptr, ids));
    EXPECT_EQ(2, ids.length());
    EXPECT_TRUE(ids.contains(inside) && ids.contains(crossing));

    Chain segment = chain(acutBuildList(RTPOINT, p0, RTPOINT, p3, 0));
    EXPECT_EQ(RTERROR, Select(L"CP", segment.get(), nullptr, ids));
}

TEST_F(SelectionRegionTest, UserSelectionAddsPicksAndWindowsUntilEnter)
{
    InputQueue::QueuePick(outside, AcGePoint3d(35, 0, 0));
    InputQueue::QueuePoint(AcGePoint3d(0, 0, 0)); // empty space: a window to the right
    InputQueue::QueuePoint(AcGePoint3d(4.5, 4.5, 0));
    InputQueue::QueuePick(outside, AcGePoint3d(35, 0, 0)); // once only
    InputQueue::QueueEnter();
    AcDbObjectIdArray ids;
    ASSERT_EQ(RTNORM, Select(nullptr, nullptr, nullptr, ids));
    ASSERT_EQ(2, ids.length());
    EXPECT_EQ(outside, ids[0]);
    EXPECT_EQ(inside, ids[1]);
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"Select objects: "));
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"Specify opposite corner: "));

    // to the left: a crossing; prompts of the ":$" form
    InputQueue::QueuePoint(AcGePoint3d(6, 12, 0));
    InputQueue::QueuePoint(AcGePoint3d(4.5, 4.5, 0));
    InputQueue::QueueEnter();
    const ACHAR* prompts[2] = {L"\n选择轴网线:", L"\n删除:"};
    Chain lines = chain(acutBuildList(RTDXF0, L"LINE", 0));
    ASSERT_EQ(RTNORM, Select(L":$", prompts, nullptr, ids, lines.get()));
    ASSERT_EQ(1, ids.length());
    EXPECT_EQ(crossing, ids[0]);
    EXPECT_NE(-1, CommandLine::Transcript().Find(L"选择轴网线:"));
}

TEST_F(SelectionRegionTest, UserSelectionCancelsOnEscOrNoInputAndFindsNothingOnABareEnter)
{
    AcDbObjectIdArray ids;
    InputQueue::QueuePick(inside, AcGePoint3d(3, 3, 0));
    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, Select(nullptr, nullptr, nullptr, ids));
    EXPECT_EQ(RTCAN, Select(nullptr, nullptr, nullptr, ids));
    InputQueue::QueuePoint(AcGePoint3d(0, 0, 0));
    EXPECT_EQ(RTCAN, Select(nullptr, nullptr, nullptr, ids)); // no opposite corner
    InputQueue::QueueEnter();
    EXPECT_EQ(RTERROR, Select(nullptr, nullptr, nullptr, ids));
    // a filtered pick adds nothing
    Chain circles = chain(acutBuildList(RTDXF0, L"CIRCLE", 0));
    InputQueue::QueuePick(inside, AcGePoint3d(3, 3, 0));
    InputQueue::QueueEnter();
    EXPECT_EQ(RTERROR, Select(nullptr, nullptr, nullptr, ids, circles.get()));
}

} // namespace

namespace {

TEST_F(SelectionRegionTest, UserSelectionTakesTypedPointsAsPicksAndShowsEachAnswer)
{
    CommandLine::Clear();
    InputQueue::QueueText(L"nonsense");
    InputQueue::QueueText(L"35,0");
    InputQueue::QueueEnter();
    AcDbObjectIdArray ids;
    ASSERT_EQ(RTNORM, Select(nullptr, nullptr, nullptr, ids));
    ASSERT_EQ(1, ids.length());
    EXPECT_EQ(outside, ids[0]);
    EXPECT_EQ("\nSelect objects: nonsense\n*Invalid selection*\nSelect objects: 35,0\nSelect objects: ",
              CommandLine::Transcript().ToUtf8());
}

} // namespace
