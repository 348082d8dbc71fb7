#include "ArxBaseTestFixture.h"

#include "kernel/GjOp.h"
#include "kernel/GjSelBase.h"
#include "kernel/RegisterForCmd.h"
#include "kernel/RegistOpSingle.h"
#include "kernel/WQPubFun.h"

#include "hooks/InputQueue.h"

namespace {

// Claims one entity.
class OneEntityOp : public CGjOp {
public:
    explicit OneEntityOp(AcDbObjectId id) : m_id(id) {}
    int CheckMainId(AcDbObjectId id) override { return id == m_id ? 1 : 0; }

private:
    AcDbObjectId m_id;
};

class KernelOp : public ArxBaseTest {
protected:
    void TearDown() override
    {
        InputQueue::Clear();
        ArxBaseTest::TearDown();
    }
};

} // namespace

TEST_F(KernelOp, TheDefaultBoundaryIsTheExtentsCounterClockwise)
{
    const AcDbObjectId line = MakeLine(m_db, AcGePoint3d(1, 2, 0), AcGePoint3d(11, 7, 0));
    CGjOp op;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    ASSERT_EQ(op.GetBoundary(line, points, bulges), 1);
    ASSERT_EQ(points.length(), 4);
    EXPECT_EQ(points[0], AcGePoint3d(1, 2, 0));
    EXPECT_EQ(points[1], AcGePoint3d(11, 2, 0));
    EXPECT_EQ(points[2], AcGePoint3d(11, 7, 0));
    EXPECT_EQ(points[3], AcGePoint3d(1, 7, 0));
    EXPECT_EQ(bulges.length(), 4);
    EXPECT_EQ(op.GetBoundary(AcDbObjectId(), points, bulges), 0);
    EXPECT_EQ(op.CheckMainId(line), 0);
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
    ASSERT_EQ(ops.GetSize(), 2);
    EXPECT_EQ(ops[0], &first);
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
    EXPECT_EQ(ids, Ids({wall}));
    EXPECT_EQ(selector.DoUserMultiSel(), RTNONE);
    EXPECT_EQ(selector.GetSelIdArr(ids), 0);
    InputQueue::QueueCancel();
    EXPECT_EQ(selector.DoUserMultiSel(), RTCAN);
    CRegisterForCmd::UnRegistForDeleteCmd(&op);
}
