#include "ArxBaseTestFixture.h"

#include "arx/db/AcDbCircle.h"

#include "kernel/GjOp.h"
#include "kernel/GjSelBase.h"
#include "kernel/RegistOpSingle.h"
#include "kernel/RegisterForCmd.h"
#include "kernel/WQPubFun.h"

#include "hooks/InputQueue.h"

#include "support/OneEntityOp.h"

namespace {

class KernelOp : public ArxBaseTest {
protected:
    void TearDown() override
    {
        InputQueue::Clear();
        ArxBaseTest::TearDown();
    }
};

} // namespace

TEST_F(KernelOp, TheDefaultBoundaryListsTheOutlineVerticesWithTheirBulges)
{
    auto* circle = new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 0, 1), 2.0);
    AcDbObjectId id;
    ASSERT_EQ(CGUtilDb::append(m_db, circle, id), 1);
    circle->close();
    CGjOp op;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    ASSERT_EQ(op.GetBoundary(id, points, bulges), 1);
    ASSERT_EQ(points.length(), 4);
    EXPECT_EQ(points[0], AcGePoint3d(3, 3, 0));
    EXPECT_EQ(points[2], AcGePoint3d(7, 7, 0));
    EXPECT_EQ(bulges.length(), 4);
    EXPECT_EQ(op.GetBoundary(AcDbObjectId(), points, bulges), 0);
    EXPECT_EQ(op.CheckMainId(id), 0); // no component's object
    WQPubFun::SetComIdOfObj(id, 7);
    EXPECT_EQ(op.CheckMainId(id), 1);
    WQPubFun::ClearComIds();
}

TEST_F(KernelOp, RegistrationsAreKeptUntilTheSameOperationWithdraws)
{
    CGjOp first, second;
    EXPECT_EQ(CRegistOpSingle::RegistMe(-3, &first), 1);
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(-3, &second), 0); // not the one registered
    EXPECT_EQ(CRegistOpSingle::GetOp(-3), &first);
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(-3, &first), 1);
    EXPECT_EQ(CRegistOpSingle::GetOp(-3), nullptr);

    CRegisterForCmd::RegistForDeletCmd(&first);
    CRegisterForCmd::RegistForDeletCmd(&second);
    CArray<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    ASSERT_EQ(ops.GetSize(), 3); // after the kernel's default operation
    EXPECT_EQ(ops[1], &first);
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&first), 1);
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&first), 0);
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&second), 1);
}

TEST_F(KernelOp, TheSelectorTakesOnlyClaimedComponentsAndTheSuitableOpIsFound)
{
    const AcDbObjectId wall = Line();
    const AcDbObjectId other = MakeLine(m_db, AcGePoint3d(0, 50, 0), AcGePoint3d(10, 50, 0));
    OneEntityOp op(wall);
    CRegisterForCmd::RegistForDeletCmd(&op);
    EXPECT_EQ(WQPubFun::GetGJOpSuitable(wall), &op);
    EXPECT_EQ(WQPubFun::GetGJOpSuitable(other), nullptr);

    CArray<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    CGjSelBase selector;
    selector.SetGjOp(ops);
    selector.SetOnlyForOneGj(1);
    InputQueue::QueuePick(other, AcGePoint3d(5, 50, 0)); // refused, asked again
    InputQueue::QueuePick(wall, AcGePoint3d(5, 0, 0));
    InputQueue::QueueEnter();
    AcDbObjectIdArray ids;
    ASSERT_EQ(selector.DoUserMultiSel(), RTNORM);
    ASSERT_EQ(selector.GetSelIdArr(ids), 1);
    EXPECT_EQ(ids, idArray({wall}));
    EXPECT_EQ(selector.DoUserMultiSel(), RTNONE);
    EXPECT_EQ(selector.GetSelIdArr(ids), 0);
    InputQueue::QueueCancel();
    EXPECT_EQ(selector.DoUserMultiSel(), RTCAN);
    CRegisterForCmd::UnRegistForDeleteCmd(&op);
}
