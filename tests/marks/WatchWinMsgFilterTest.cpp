// The watcher's message filter over the host's view: which messages refit,
// the reactors that pause it, hiding, the ini switch, locks and drags, and
// two drawings keeping their own symbols.

#include "MarksFixture.h"

#include "marks/QvEditorReactor.h"
#include "marks/kwtDocManagerReactor.h"
#include "shell/CompLogicAxis.h"

#include "acentbase/AcEnt3D.h"
#include "acentbase/QvAcWall.h"
#include "kernel/QvEntJig.h"
#include "project/ProjectVar.h"

#include "hooks/DragEvents.h"
#include "hooks/EditorEvents.h"
#include "hooks/ExecuteQueue.h"
#include "hooks/WinMessages.h"

using namespace markstest;

namespace {

class WatchFilterTest : public MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        ExecuteQueue::Clear();
        CQvEntJig::m_bInUpdateCommand = 0;
        CQvEntJig::CUpdate::Instance()->SetDraging(false);
        ViewState::SetScreenSize(1000.0, 500.0);
        m_line = axisLine(AcGePoint3d(-3000, 2000, 0), AcGePoint3d(20000, 2000, 0), L"A");
        ASSERT_EQ(1, watcher().AddAm2CurAmManager(new CQvDbActivityMark(L"A", m_line, 0)));
        view(5000.0, 2500.0); // (0, 0)-(10000, 5000)
    }
    void TearDown() override
    {
        ExecuteQueue::Clear();
        CQvEntJig::m_bInUpdateCommand = 0;
        CQvEntJig::CUpdate::Instance()->SetDraging(false);
        MarksTest::TearDown();
    }

    // The view centred at (x, y), 5000 high; then the mouse moves.
    static void view(double x, double y)
    {
        ViewState::Set(AcGePoint3d(x, y, 0), 5000.0);
        WinMessages::Send(WM_MOUSEMOVE);
    }
    // Whether the last messages refitted (the display was updated).
    static bool refitted()
    {
        const bool updated = DisplayRecord::UpdateCount() > 0;
        DisplayRecord::Clear();
        return updated;
    }

    AcDbObjectId m_line;
};

TEST_F(WatchFilterTest, OnlyACornerMovingMoreThanOneUnitRefits)
{
    ASSERT_TRUE(refitted()) << "the first view counts as a change from the zero corners";
    EXPECT_EQ(AcGePoint3d(100, 2000, 0), symbols()[0].position);
    WinMessages::Send(WM_MOUSEMOVE);
    EXPECT_FALSE(refitted());
    view(5000.5, 2500.0);
    EXPECT_FALSE(refitted());
    view(5002.5, 2500.0);
    EXPECT_TRUE(refitted());
    EXPECT_EQ(AcGePoint3d(102.5, 2000, 0), symbols()[0].position);
    EXPECT_EQ(1, EditorEvents::WinMsgFilterCount()) << "registered again, once";
}

TEST_F(WatchFilterTest, NothingIsCheckedWhileAnotherWindowIsInFront)
{
    refitted();
    SetForegroundWindow(acedGetAcadDwgView()->m_hWnd);
    view(6000, 2500);
    EXPECT_FALSE(refitted());
    SetForegroundWindow(acedGetAcadFrame()->m_hWnd);
    WinMessages::Send(WM_MOUSEMOVE);
    EXPECT_TRUE(refitted());
}

TEST_F(WatchFilterTest, ASingleWheelTurnWaitsForTheNextMessage)
{
    refitted();
    ViewState::Set(AcGePoint3d(0, 2500, 0), 5000.0);
    WinMessages::Send(WM_MOUSEWHEEL);
    EXPECT_FALSE(refitted());
    EXPECT_DOUBLE_EQ(10.0, CProjectVar::Instance()->GetPixelAreaX()) << "5000 units over 500 pixels";
    WinMessages::Send(WM_MOUSEWHEEL);
    EXPECT_TRUE(refitted()) << "the second turn in a row checks";
    ViewState::Set(AcGePoint3d(-5000, 2500, 0), 5000.0);
    WinMessages::Send(WM_MOUSEWHEEL);
    WinMessages::Send(WM_PAINT);
    EXPECT_TRUE(refitted()) << "the first other message after the turns checks";
}

TEST_F(WatchFilterTest, AViewOfNoPixelsLeavesThePixelSize)
{
    CProjectVar::Instance()->SetPixelArea(3.0, 3.0);
    ViewState::SetScreenSize(0.0, 0.0);
    WinMessages::Send(WM_MOUSEWHEEL);
    EXPECT_EQ(3.0, CProjectVar::Instance()->GetPixelAreaX());
    EXPECT_EQ(3.0, CProjectVar::Instance()->GetPixelAreaY());
}

TEST_F(WatchFilterTest, UndoSkipsOneRefitAndAreaPausesThemUntilItEnds)
{
    refitted();
    CQvEditorReactor reactor;
    ASSERT_TRUE(reactor.IsAttached());
    EditorEvents::CommandWillStart(L"UNDOX");
    EXPECT_EQ(0, watcher().IsSkipOnce());
    EditorEvents::CommandWillStart(L"undo");
    view(6000, 2500);
    EXPECT_FALSE(refitted());
    EXPECT_EQ(0, watcher().IsSkipOnce());
    view(7000, 2500);
    EXPECT_TRUE(refitted());

    EditorEvents::CommandWillStart(L"Area");
    view(8000, 2500);
    EXPECT_FALSE(refitted());
    EditorEvents::CommandCancelled(L"AREA");
    view(9000, 2500);
    EXPECT_TRUE(refitted());
}

TEST_F(WatchFilterTest, DragsPauseRefitsOnlyInDocumentsOpenedAfterTheLoad)
{
    kwtDocManagerReactor documents;
    AcApDocument* before = acDocManager->curDocument();
    EXPECT_EQ(0, DragEvents::ReactorCount(before));
    ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
    AcApDocument* after = acDocManager->curDocument();
    ASSERT_EQ(1, DragEvents::ReactorCount(after));
    DragEvents::Begin(after);
    EXPECT_EQ(0, watcher().IsEnabled());
    DragEvents::End(after);
    EXPECT_EQ(1, watcher().IsEnabled());
    acDocManager->closeDocument(after);
    EXPECT_FALSE(CDocData::HasRecord(after));
}

TEST_F(WatchFilterTest, HiddenSymbolsAreNotRefittedUntilShown)
{
    refitted();
    watcher().ToggleHideAm();
    EXPECT_EQ(1, watcher().IsHidden());
    view(6000, 2500);
    EXPECT_FALSE(refitted());
    EXPECT_EQ(AcGePoint3d(100, 2000, 0), symbols()[0].position);
    watcher().ToggleHideAm();
    EXPECT_EQ(AcGePoint3d(1100, 2000, 0), symbols()[0].position) << "showing refits";
}

TEST_F(WatchFilterTest, ALockThatFailsRefitsNothingButKeepsTheCorners)
{
    refitted();
    DocLockFault::FailNext(1);
    view(6000, 2500);
    EXPECT_FALSE(refitted());
    EXPECT_EQ(1, EditorEvents::WinMsgFilterCount());
    WinMessages::Send(WM_MOUSEMOVE);
    EXPECT_FALSE(refitted()) << "the corners were stored";
    EXPECT_EQ(0, acDocManager->curDocument()->lockCount());
}

TEST_F(WatchFilterTest, AKernelDragIsUpdatedByItsCommandInsteadOfTheDisplay)
{
    refitted();
    ViewState::SetDragging(true);
    CQvEntJig::CUpdate::Instance()->SetDraging(true);
    view(6000, 2500);
    ViewState::SetDragging(false);
    EXPECT_FALSE(refitted());
    CString text;
    bool echo = true;
    ASSERT_TRUE(ExecuteQueue::Take(text, echo));
    EXPECT_EQ(CString(L"P\n"), text);
    EXPECT_FALSE(echo);
    EXPECT_EQ(1, CQvEntJig::m_bInUpdateCommand);
}

TEST_F(WatchFilterTest, AnErasedManagerIsReplacedWhenSymbolsAreAdded)
{
    withManager([](CQvDbAmManager& manager) {
        manager.SetEraseAllowed(1);
        ASSERT_EQ(Acad::eOk, manager.erase());
    });
    const AcDbObjectId erased = watcher().GetAmManagerId();
    ASSERT_EQ(1, watcher().AddAm2CurAmManager(new CQvDbActivityMark(L"A", m_line, 0)));
    EXPECT_NE(erased, watcher().GetAmManagerId());
    view(6000, 2500);
    EXPECT_TRUE(refitted());
    EXPECT_EQ(AcGePoint3d(1100, 2000, 0), symbols()[0].position);
}

TEST_F(WatchFilterTest, EachDrawingKeepsItsOwnManagerAndHiddenState)
{
    const AcDbObjectId first = watcher().GetAmManagerId();
    AcApDocument* firstDoc = acDocManager->curDocument();
    ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
    db = acdbHostApplicationServices()->workingDatabase();
    EXPECT_TRUE(watcher().GetAmManagerId().isNull());
    watcher().ToggleHideAm();
    EXPECT_EQ(1, watcher().IsHidden());
    EXPECT_NE(first, watcher().GetAmManagerId());

    acDocManager->setCurDocument(firstDoc);
    db = acdbHostApplicationServices()->workingDatabase();
    EXPECT_EQ(first, watcher().GetAmManagerId());
    EXPECT_EQ(0, watcher().IsHidden());
    DisplayRecord::Clear();
    view(6000, 2500);
    EXPECT_TRUE(refitted());
    EXPECT_EQ(1u, symbols().size());
}

TEST(WatchSwitchTest, SwitchedOffThereIsNoFilterAndNoSymbol)
{
    acDocManager->closeAllDocuments();
    ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
    QvConfig::Instance()->SetValueB(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu, false);
    CQVWatchWinMsg::DeleteInstance();
    EXPECT_EQ(0, CQVWatchWinMsg::Instance()->IsShowOn());
    EXPECT_EQ(0, EditorEvents::WinMsgFilterCount());
    EXPECT_EQ(1, CQVWatchWinMsg::Instance()->ResetAmManager());
    AcDbObjectIdArray none;
    CCompLogicAxis::Instance()->RebuildActivityMarks(none);
    EXPECT_TRUE(CQVWatchWinMsg::Instance()->GetAmManagerId().isNull());
    CQVWatchWinMsg::DeleteInstance();
    QvConfig::Instance()->RemoveValue(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu);
    EXPECT_EQ(1, CQVWatchWinMsg::Instance()->IsShowOn());
    EXPECT_EQ(1, EditorEvents::WinMsgFilterCount());
    CQVWatchWinMsg::DeleteInstance();
    EXPECT_EQ(0, EditorEvents::WinMsgFilterCount());
    acDocManager->closeAllDocuments();
}

} // namespace

namespace {

class WatchComponentsTest : public WatchFilterTest {
protected:
    void TearDown() override
    {
        CProjectVar::Instance()->Set3DShow(0);
        CProjectVar::Instance()->SetDeal3DVariegated(0);
        WatchFilterTest::TearDown();
    }
    static int redraws(AcDbObjectId id)
    {
        int count = -1;
        qvaxistest::withEntity<AcDbEntity>(id, [&](const AcDbEntity& e) { count = e.graphicsModifiedCount(); });
        return count;
    }
};

TEST_F(WatchComponentsTest, WheelTurnsRedrawTheColouredComponentsOfA3DView)
{
    const AcDbObjectId wall = append(new CQvAcWall());
    const struct {
        int type;
        bool redrawn;
    } types[] = {{112, true}, {399, true}, {400, true}, {713, true}, {714, false}, {200, false}, {0, false}};
    std::vector<AcDbObjectId> components;
    for (const auto& t : types)
        components.push_back(append(new CAcEnt3D(t.type)));
    const AcDbObjectId line = axisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), L"9");

    CProjectVar::Instance()->SetDeal3DVariegated(1);
    WinMessages::Send(WM_MOUSEWHEEL);
    EXPECT_EQ(0, redraws(wall)) << "no 3D view";
    CProjectVar::Instance()->Set3DShow(2);
    WinMessages::Send(WM_MOUSEWHEEL);
    EXPECT_EQ(1, redraws(wall));
    for (std::size_t i = 0; i < components.size(); ++i)
        EXPECT_EQ(types[i].redrawn ? 1 : 0, redraws(components[i])) << types[i].type;
    EXPECT_EQ(0, redraws(line));
}

TEST_F(WatchFilterTest, AnAxisObjectGetsOneSymbolWhoseTextFollowsItsTag)
{
    const AcDbObjectId other = axisLine(AcGePoint3d(4000, -2000, 0), AcGePoint3d(4000, 9000, 0), L"1");
    const AcDbObjectId aid = axisLine(AcGePoint3d(0, -2000, 0), AcGePoint3d(0, 9000, 0), L"QVA1");
    const AcDbObjectId untagged = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    auto building = [this](AcDbObjectId id) {
        TQvAcDbOpenAcTion<AcDbObject> open;
        AcDbObject* object = nullptr;
        EXPECT_EQ(Acad::eOk, open.OpenObject(object, id, AcDb::kForRead));
        return watcher().BuildingAM(object);
    };
    EXPECT_EQ(1, building(other));
    EXPECT_EQ(0, building(aid));
    EXPECT_EQ(0, building(untagged));
    ASSERT_EQ(2u, symbols().size());

    CQVEntBase tagger;
    tagger.SetAxisInfo(0x601, L"2", L"2");
    ASSERT_EQ(1, tagger.WriteAxisNum(other));
    EXPECT_EQ(1, building(other));
    EXPECT_EQ(CString(L"2"), symbols()[1].number);
    EXPECT_EQ(2u, symbols().size());

    TQvAcDbOpenAcTion<AcDbObject> open;
    AcDbObject* object = nullptr;
    ASSERT_EQ(Acad::eOk, open.OpenObject(object, other, AcDb::kForRead));
    EXPECT_EQ(1, watcher().RemoveAmOfObject(object));
    open.CloseAction();
    ASSERT_EQ(1u, symbols().size());
    EXPECT_EQ(CString(L"A"), symbols()[0].number);
}

} // namespace

namespace {

TEST_F(WatchFilterTest, SymbolsAManagerCannotTakeStayWithTheCaller)
{
    const AcDbObjectId other = axisLine(AcGePoint3d(4000, -2000, 0), AcGePoint3d(4000, 9000, 0), L"1");
    TQvAcDbOpenAcTion<CQvDbAmManager> busy;
    CQvDbAmManager* manager = nullptr;
    ASSERT_EQ(Acad::eOk, busy.OpenObject(manager, watcher().GetAmManagerId(), AcDb::kForWrite));
    auto* mark = new CQvDbActivityMark(L"1", other, 0);
    EXPECT_EQ(0, watcher().AddAm2CurAmManager(mark));
    delete mark;
    AcDbObjectIdArray lines;
    lines.append(other);
    CCompLogicAxis::Instance()->RebuildActivityMarks(lines); // deletes what was not taken
    const std::vector<CString>& log = QvCls::oth::CErrLog::Instance()->Messages();
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(0, log[0].Find(L"Error in CQVWatchWinMsg::AddAm2CurAmManager OpenObject ,ErrorNum is "));
    EXPECT_EQ(0, log[1].Find(L"Error in CQVWatchWinMsg::AddAm2CurAmManager(Array) OpenObject ,ErrorNum is "));
    busy.CloseAction();
    EXPECT_EQ(1u, symbols().size());
}

TEST_F(WatchFilterTest, ARadialLineIsOfTheArcGridOnlyThroughItsTag)
{
    const AcDbObjectId radial = axisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 9000, 0), L"3", 0x4001);
    watcher().ClearAllAmFromManager();
    AcDbObjectIdArray lines;
    lines.append(radial);
    CCompLogicAxis::Instance()->RebuildActivityMarks(lines);
    CCompLogicAxis::Instance()->AddAmForAxisObj(radial, L"3");
    std::vector<int> kinds;
    withManager([&](CQvDbAmManager& m) {
        for (int i = 0; i < m.MarkCount(); ++i)
            kinds.push_back(m.MarkAt(i)->GetKind());
    });
    EXPECT_EQ((std::vector<int>{1, 0}), kinds);
}

} // namespace
