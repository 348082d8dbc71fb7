// The suite's object drag, fed from the editor's input queue.

#include "vemo/QvDrag.h"
#include "vemo/QvFunPoint.h"

#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "hooks/InputQueue.h"

#include <gtest/gtest.h>

namespace {

class QvDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InputQueue::Clear();
        CQvDrag::ClearLastDrag();
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        ASSERT_NE(0, CGUtilDb::append(&db, line, lineId));
        line->highlight();
        line->close();
        ids.append(lineId);
    }
    void TearDown() override { InputQueue::Clear(); }

    AcGePoint3d start()
    {
        AcDbLine* line = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(line, lineId, AcDb::kForRead));
        const AcGePoint3d point = line->startPoint();
        line->close();
        return point;
    }

    AcDbDatabase db;
    AcDbObjectId lineId;
    AcDbObjectIdArray ids;
};

TEST_F(QvDragTest, PickedPointIsTheDestination)
{
    InputQueue::QueuePoint(AcGePoint3d(5, 6, 0));
    AcGePoint3d destination(-1, -1, -1);
    EXPECT_EQ(RTNORM, CQvDrag::DbObjDragGen(ids, AcGePoint3d(1, 1, 0), 0, destination));
    EXPECT_EQ(AcGePoint3d(5, 6, 0), destination);
    EXPECT_EQ(AcGePoint3d(0, 0, 0), start()); // the caller places them
    EXPECT_EQ(ids, CQvDrag::LastDrag().ids);
    EXPECT_EQ(1, CQvDrag::LastDrag().highlighted);
}

TEST_F(QvDragTest, RelativeAnswerCountsFromTheBase)
{
    InputQueue::QueueText(L"@100,0");
    AcGePoint3d destination;
    EXPECT_EQ(RTNORM, CQvDrag::DbObjDragGen(ids, AcGePoint3d(1, 1, 0), 1, destination));
    EXPECT_EQ(AcGePoint3d(101, 1, 0), destination);
    EXPECT_EQ(AcGePoint3d(100, 0, 0), start()); // moved by destination - base
}

TEST_F(QvDragTest, EmptyQueueOrCancelLeavesEverythingInPlace)
{
    for (bool cancelQueued : {false, true}) {
        if (cancelQueued)
            InputQueue::QueueCancel();
        AcGePoint3d destination(7, 7, 7);
        EXPECT_EQ(RTCAN, CQvDrag::DbObjDragGen(ids, AcGePoint3d(1, 1, 0), 1, destination));
        EXPECT_EQ(AcGePoint3d(7, 7, 7), destination);
        EXPECT_EQ(AcGePoint3d(0, 0, 0), start());
    }
}

TEST_F(QvDragTest, IntPointIsThePointItself)
{
    const AcGePoint3d p(1.25, -3.5, 2.0);
    for (int mode : {-1, 0, 1})
        EXPECT_EQ(p, QvFun::GetIntPoint3d(p, mode));
}

} // namespace
