// The pickers of the editing commands: their prompts, what they give on
// 5100 and every other status they pass on.

#include "PlainLine.h"
#include "support/IdArray.h"
#include "support/OneEntityOp.h"
#include "support/QVAxisTestFixture.h"

#include "shell/CADInterCmnAxis.h"

#include "arxbase/QVSystemVar.h"
#include "arxbase/QvFunEnt.h"
#include "kernel/GjOp.h"
#include "kernel/RegisterForCmd.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"

#include <vector>

using namespace qvaxistest;

namespace {

class PickerTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        CAxisXML_Line straight = straightGrid();
        grid = draw(straight);
        line2 = byNumber(0x601, L"2");
        lineB = byNumber(0x1801, L"B");
        snapBefore = 0;
        CQVSystemVar::GetVar(L"SNAPMODE", snapBefore);
    }
    void TearDown() override
    {
        EXPECT_EQ(snapBefore, snapMode()) << "snap mode restored";
        CCADInterCmnAxis::Release();
        DrawingTest::TearDown();
    }

    AcDbObjectId byNumber(int kind, const CString& number)
    {
        const AcDbObjectIdArray found =
            tagged(grid, [&](const Tag& t) { return t.kind == kind && t.number == number; });
        EXPECT_EQ(1, found.length());
        return found.isEmpty() ? AcDbObjectId() : found.first();
    }
    AcDbObjectId plainLine(const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to)
    {
        return ::plainLine(db, layer, from, to);
    }
    static int snapMode()
    {
        int mode = -1;
        CQVSystemVar::GetVar(L"SNAPMODE", mode);
        return mode;
    }
    static void pick(AcDbObjectId id) { InputQueue::QueuePick(id, AcGePoint3d(1, 1, 0)); }
    static void point(double x, double y) { InputQueue::QueuePoint(AcGePoint3d(x, y, 0)); }
    static int highlighted(const AcDbObjectIdArray& ids)
    {
        int count = 0;
        for (const AcDbObjectId& id : ids)
            withEntity<AcDbEntity>(id, [&](const AcDbEntity& e) { count += e.isHighlighted() ? 1 : 0; });
        return count;
    }
    static CString transcript() { return CommandLine::Transcript(); }

    CCADInterCmnAxis& pickers = *CCADInterCmnAxis::Instance();
    AcDbObjectIdArray grid;
    AcDbObjectId line2;
    AcDbObjectId lineB;
    int snapBefore = 0;
};

TEST_F(PickerTest, MoveGridGivesTheLineAndBasePointAndEndsTheHighlight)
{
    const AcDbObjectId other = plainLine(L"0", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    InputQueue::QueuePick(other, AcGePoint3d());
    pick(line2);
    point(10, 20);
    AcDbObjectId line;
    AcGePoint3d base;
    ASSERT_EQ(RTNORM, pickers.AskMoveGrid(line, base));
    EXPECT_EQ(line2, line);
    expectPoint(AcGePoint3d(10, 20, 0), base);
    EXPECT_EQ(0, highlighted(grid));
    const CString prompts = transcript();
    EXPECT_NE(-1, prompts.Find(L"\n请选择轴网对应的轴线："));
    EXPECT_NE(-1, prompts.Find(L"\n所选对象不在图层QV_轴网上"));
    EXPECT_NE(-1, prompts.Find(L"\n请选择基准点："));

    for (int cancelAt = 0; cancelAt < 2; ++cancelAt) {
        InputQueue::Clear();
        if (cancelAt == 1)
            pick(line2);
        InputQueue::QueueCancel();
        AcDbObjectId untouched;
        EXPECT_EQ(RTCAN, pickers.AskMoveGrid(untouched, base));
        EXPECT_TRUE(untouched.isNull());
        EXPECT_EQ(0, highlighted(grid));
    }
}

TEST_F(PickerTest, DeleteAndRenumberTakeTheirLayersOnly)
{
    const AcDbObjectId bubble = byNumber(0x300, L"2");
    const AcDbObjectId aid = plainLine(L"QV_轴网Aid", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId picked;
    for (AcDbObjectId id : {line2, bubble, aid}) {
        pick(id);
        EXPECT_EQ(RTNORM, pickers.AskDeleteGrid(picked));
        EXPECT_EQ(id, picked);
    }
    pick(aid); // the renumbering takes no auxiliary line
    pick(bubble);
    EXPECT_EQ(RTNORM, pickers.AskRenumberAxisLine(picked));
    EXPECT_EQ(bubble, picked);
    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, pickers.AskRenumberAxisLine(picked));
}

TEST_F(PickerTest, AlignGridAsksFourPointsWithSnapOnAndTheScale)
{
    struct Case {
        const wchar_t* scaleAnswer; // null: cancel
        int status;
        int scale;
    } const cases[] = {{L"", RTNORM, 0}, {L"Y", RTNORM, 1}, {L"n", RTNORM, 0}, {nullptr, RTCAN, -1}};
    const int entitiesBefore = modelSpace(db).length();
    for (const Case& c : cases) {
        InputQueue::Clear();
        CommandLine::Clear();
        pick(line2);
        std::vector<int> snaps;
        for (const wchar_t* p : {L"0,0", L"10,0", L"5,0", L"10,5"})
            InputQueue::QueueText(p);
        if (c.scaleAnswer != nullptr)
            InputQueue::QueueText(c.scaleAnswer);
        InputQueue::SetSupplier([&](InputQueue::Answer&) {
            snaps.push_back(snapMode());
            return false;
        });
        // The supplier sees the snap mode only when the queue runs dry: at
        // the scale question for the cancelling case.
        AcDbObjectId line;
        AcGePoint3d s1, t1, s2, t2;
        int scale = -1;
        EXPECT_EQ(c.status, pickers.AskAlignGrid(line, s1, t1, s2, t2, scale));
        InputQueue::SetSupplier(nullptr);
        EXPECT_EQ(c.scale, scale);
        if (c.status == RTNORM) {
            EXPECT_EQ(line2, line);
            expectPoint(AcGePoint3d(10, 0, 0), t1);
            expectPoint(AcGePoint3d(5, 0, 0), s2);
            expectPoint(AcGePoint3d(10, 5, 0), t2);
        } else {
            ASSERT_EQ(1u, snaps.size());
            EXPECT_EQ(1, snaps[0]);
        }
        EXPECT_EQ(entitiesBefore, modelSpace(db).length()) << "the temporary lines are gone";
        EXPECT_EQ(0, highlighted(grid));
    }
    EXPECT_EQ("\n请选择轴网对应的轴线：1,1,0\n第一源点:0,0\n第一目标点:10,0\n第二源点:5,0\n第二目标点:10,5"
              "\n是否缩放 [No/Yes]<N>:*Cancel*\n",
              transcript().ToUtf8());
}

TEST_F(PickerTest, AlignGridPassesOnACancelAtEveryPoint)
{
    for (int points = 0; points < 4; ++points) {
        InputQueue::Clear();
        pick(line2);
        for (int i = 0; i < points; ++i)
            point(i, 1);
        InputQueue::QueueCancel();
        AcDbObjectId line;
        AcGePoint3d s1, t1, s2, t2;
        int scale = -1;
        EXPECT_EQ(RTCAN, pickers.AskAlignGrid(line, s1, t1, s2, t2, scale)) << points;
        EXPECT_TRUE(line.isNull());
        EXPECT_EQ(snapBefore, snapMode());
    }
}

TEST_F(PickerTest, OffsetsAreADistanceForBaysAndDepthsAndAnAngleInsideTheOpenRange)
{
    AcDbObjectId line;
    double offset = 0;
    pick(lineB);
    InputQueue::QueueText(L"1200");
    ASSERT_EQ(RTNORM, pickers.AskAddAxisLine(line, offset));
    EXPECT_EQ(lineB, line);
    EXPECT_DOUBLE_EQ(1200, offset);
    EXPECT_NE(-1, transcript().Find(L"\n请输入要偏移的距离:1200")) << transcript().ToUtf8();

    CAxisXML_Arc arc = arcGrid();
    const AcDbObjectIdArray arcIds = draw(arc);
    const AcDbObjectId radial = ofKind(arcIds, 0x4001).first();
    const AcDbObjectId arcLine = ofKind(arcIds, 0x2001).first();
    struct Case {
        std::vector<const wchar_t*> answers;
        int status;
        double offset;
        int refusals;
    } const cases[] = {
        {{L"360", L"-360", L"359.9"}, RTNORM, 359.9, 2},
        {{L"-359.9"}, RTNORM, -359.9, 0},
        {{L"0"}, RTNORM, 0, 0},
        {{}, RTCAN, 7, 0},
    };
    for (const Case& c : cases) {
        InputQueue::Clear();
        CommandLine::Clear();
        pick(radial);
        for (const wchar_t* a : c.answers)
            InputQueue::QueueText(a);
        offset = 7;
        EXPECT_EQ(c.status, pickers.AskMoveAxisLine(line, offset));
        EXPECT_DOUBLE_EQ(c.offset, offset);
        int refusals = 0;
        for (int at = transcript().Find(L"\n 输入范围要在(-360,360)间"); at != -1;
             at = transcript().Find(L"\n 输入范围要在(-360,360)间", at + 1))
            ++refusals;
        EXPECT_EQ(c.refusals, refusals);
        EXPECT_NE(-1, transcript().Find(L"\n请输入要偏移的角度(-360,360)):"));
    }
    pick(arcLine);
    InputQueue::QueueText(L"500");
    EXPECT_EQ(RTNORM, pickers.AskAddAxisLine(line, offset));
    EXPECT_DOUBLE_EQ(500, offset);
}

TEST_F(PickerTest, AReferenceThatIsNoAxisLineIsRefusedAndAnOddKindAsksNothing)
{
    const AcDbObjectId untagged = plainLine(L"QV_轴网", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId odd = plainLine(L"QV_轴网", AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0));
    CQVEntBase tag;
    tag.SetXDataInfo(L"G", L"QV_轴网", L"AXIS_A001");
    tag.SetAxisInfo(0x201, L"9", L"9");
    ASSERT_EQ(1, tag.WriteXData(odd));
    ASSERT_EQ(1, tag.WriteAxisNum(odd));

    AcDbObjectId line;
    double offset = 3;
    pick(untagged);
    EXPECT_EQ(RTERROR, pickers.AskAddAxisLine(line, offset));
    EXPECT_EQ("\n请选择参考轴线：1,1,0选择的不是轴线！", transcript().ToUtf8());
    EXPECT_TRUE(line.isNull());
    pick(odd);
    EXPECT_EQ(RTNORM, pickers.AskAddAxisLine(line, offset));
    EXPECT_EQ(odd, line);
    EXPECT_DOUBLE_EQ(0, offset);
}

TEST_F(PickerTest, DeleteAxisLineErasesAPickedAuxiliaryLineAtOnce)
{
    const AcDbObjectId aid = plainLine(L"QV_轴网Aid", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId untagged = plainLine(L"QV_轴网", AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0));
    AcDbObjectId line;
    pick(aid);
    EXPECT_EQ(RTNONE, pickers.AskDeleteAxisLine(line));
    EXPECT_TRUE(aid.isErased());
    EXPECT_TRUE(line.isNull());
    pick(untagged);
    EXPECT_EQ(RTERROR, pickers.AskDeleteAxisLine(line));
    EXPECT_NE(-1, transcript().Find(L"选择的不是轴线！"));
    pick(line2);
    EXPECT_EQ(RTNORM, pickers.AskDeleteAxisLine(line));
    EXPECT_EQ(line2, line);
}

TEST_F(PickerTest, StretchListsEachAxisLineOnceAndSwitchesToTheEndOnEnter)
{
    const AcDbObjectId other = plainLine(L"0", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    pick(line2);
    pick(other);
    pick(line2);
    pick(lineB);
    InputQueue::QueueEnter(); // ends the picking
    InputQueue::QueueEnter(); // not the start point...
    point(3000, 9000);        // ...but the end
    AcDbObjectIdArray lines;
    AcGePoint3d end, to;
    ASSERT_EQ(RTNORM, pickers.AskStretchAxisLine(lines, end, to));
    ASSERT_EQ(2, lines.length());
    EXPECT_EQ(line2, lines[0]);
    EXPECT_EQ(lineB, lines[1]);
    expectPoint(AcGePoint3d(3000, 6500, 0), end);
    expectPoint(AcGePoint3d(3000, 9000, 0), to);
    EXPECT_NE(-1, transcript().Find(L"\n 请选择另外一点:\n 请选择另外一点:3000,9000"));
    EXPECT_EQ(2, highlighted(lines));
    QvFun::ent::UnHighLight(lines);

    AcDbObjectIdArray none;
    pick(other);
    InputQueue::QueueEnter();
    EXPECT_EQ(RTNONE, pickers.AskStretchAxisLine(none, end, to));
    EXPECT_TRUE(none.isEmpty());
    pick(line2);
    pick(lineB);
    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, pickers.AskStretchAxisLine(none, end, to));
    EXPECT_EQ(2, none.length()) << "filled as picked";
    QvFun::ent::UnHighLight(none);
}

TEST_F(PickerTest, RotateTurnsTheSelectionAboutTheBasePoint)
{
    const AcDbObjectId line = plainLine(L"0", AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0));
    pick(line);
    InputQueue::QueueEnter();
    point(10, 0);
    InputQueue::QueueText(L"90");
    AcDbObjectIdArray selected;
    ASSERT_EQ(RTNORM, pickers.AskRotateAxisLine(selected));
    ASSERT_EQ(1, selected.length());
    withEntity<AcDbLine>(line, [](const AcDbLine& l) { expectPoint(AcGePoint3d(10, 10, 0), l.endPoint()); });
    EXPECT_EQ(0, highlighted(selected));
    EXPECT_EQ(0, transcript().Find(L"\n请选择轴网对应的轴线"));

    InputQueue::QueueEnter(); // nothing selected
    EXPECT_EQ(RTERROR, pickers.AskRotateAxisLine(selected));
    pick(line);
    InputQueue::QueueEnter();
    InputQueue::QueueCancel();
    EXPECT_EQ(RTCAN, pickers.AskRotateAxisLine(selected));
    EXPECT_EQ(2, selected.length());
    withEntity<AcDbLine>(line, [](const AcDbLine& l) { expectPoint(AcGePoint3d(10, 10, 0), l.endPoint()); });
}

TEST_F(PickerTest, AuxiliaryObjectsSkipGridsSymbolsAndComponentsAndKeepWhatWasPickedBeforeEsc)
{
    const AcDbObjectId raised = plainLine(L"0", AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 7));
    const AcDbObjectId symbol = plainLine(L"AmLayer", AcGePoint3d(0, 9, 0), AcGePoint3d(1, 9, 0));
    const AcDbObjectId component = plainLine(L"0", AcGePoint3d(0, 8, 0), AcGePoint3d(1, 8, 0));
    OneEntityOp op(component);
    CRegisterForCmd::RegistForDeletCmd(&op);
    const AcDbObjectId later = plainLine(L"0", AcGePoint3d(0, 7, 0), AcGePoint3d(1, 7, 0));
    for (AcDbObjectId id : {line2, byNumber(0x300, L"2"), symbol, component, raised, later})
        pick(id);
    InputQueue::QueueCancel();
    AcDbObjectIdArray objects;
    EXPECT_EQ(RTNORM, pickers.AskAuxiliaryAxisObjects(objects));
    CRegisterForCmd::UnRegistForDeleteCmd(&op);
    EXPECT_EQ(objects, idArray({raised, later}));
    EXPECT_EQ(2, highlighted(objects));
    withEntity<AcDbLine>(raised, [](const AcDbLine& l) {
        expectPoint(AcGePoint3d(0, 0, 0), l.startPoint());
        expectPoint(AcGePoint3d(10, 0, 0), l.endPoint());
    });
    EXPECT_EQ(0, transcript().Find(L"\n 请选择要变成辅助轴线的对象(不能选已知构件或轴网):"));
}

TEST_F(PickerTest, FlatteningLaysArcsAndCirclesIntoThePlan)
{
    auto* arc = new AcDbArc(AcGePoint3d(0, 0, 4), AcGeVector3d(0, 1, 1).normal(), 5, 0, 1);
    auto* circle = new AcDbCircle(AcGePoint3d(1, 2, -3), AcGeVector3d(1, 0, 0), 2);
    AcDbObjectId arcId, circleId;
    ASSERT_EQ(1, CGUtilDb::append(db, arc, arcId));
    arc->close();
    ASSERT_EQ(1, CGUtilDb::append(db, circle, circleId));
    circle->close();
    pickers.FlattenToAuxiliaryAxis(arcId);
    pickers.FlattenToAuxiliaryAxis(circleId);
    withEntity<AcDbArc>(arcId, [](const AcDbArc& a) {
        EXPECT_NEAR(0, a.center().z, 1e-9);
        EXPECT_TRUE(a.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
    });
    withEntity<AcDbCircle>(circleId, [](const AcDbCircle& c) {
        expectPoint(AcGePoint3d(1, 2, 0), c.center());
        EXPECT_TRUE(c.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
    });
}

} // namespace
