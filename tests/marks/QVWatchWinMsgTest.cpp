// The watcher's symbol manager: made, found again, emptied, hidden and shown;
// and the symbols the editing logic gives axis lines.

#include "support/QVAxisTestFixture.h"

#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"
#include "shell/CmdsAxisCommands.h"
#include "shell/CompLogicAxis.h"

#include "arxbase/QvLayer.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"

using namespace qvaxistest;

namespace {

class WatchWinMsgTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        CQVWatchWinMsg::DeleteInstance();
    }
    void TearDown() override
    {
        CQVWatchWinMsg::DeleteInstance();
        DrawingTest::TearDown();
    }

    // The current manager's state: hidden flag and the symbols' numbers.
    struct Manager {
        int hidden = -1;
        std::vector<CString> numbers;
        std::vector<int> kinds;
        CString layer;
    };
    Manager manager()
    {
        Manager m;
        withEntity<CQvDbAmManager>(watcher().GetAmManagerId(), [&](const CQvDbAmManager& am) {
            m.hidden = am.GetHideAm();
            m.layer = am.layer();
            for (int i = 0; i < am.MarkCount(); ++i) {
                m.numbers.push_back(am.MarkAt(i)->GetMarkText());
                m.kinds.push_back(am.MarkAt(i)->GetKind());
            }
        });
        return m;
    }
    int managersInModelSpace()
    {
        int count = 0;
        for (const AcDbObjectId& id : modelSpace(db))
            count += id.objectClass() == CQvDbAmManager::desc() ? 1 : 0;
        return count;
    }

    static CQVWatchWinMsg& watcher() { return *CQVWatchWinMsg::Instance(); }
};

TEST_F(WatchWinMsgTest, ToggleMakesTheManagerAndHidesThenShows)
{
    EXPECT_EQ(0, watcher().IsHidden());
    EXPECT_EQ(1, watcher().IsShowOn());
    AcCmColor white;
    white.setColorIndex(7);
    AcDbObjectId layer;
    QvLayer::CreateNewLayer(db, L"AmLayer", white, AcDbObjectId(), layer, 0);
    QvLayer::LockLayer(L"AmLayer", 1);
    watcher().ToggleHideAm();
    EXPECT_EQ(1, watcher().IsHidden());
    EXPECT_EQ(1, manager().hidden);
    EXPECT_EQ(CString(L"AmLayer"), manager().layer);
    EXPECT_EQ(0, QvLayer::IsLayerLocked(L"AmLayer"));
    watcher().ToggleHideAm();
    EXPECT_EQ(0, watcher().IsHidden());
    EXPECT_EQ(0, manager().hidden);
    EXPECT_EQ(1, managersInModelSpace());
}

// CMD_AM_HIDE, CMD_AM_REBUILD, CMD_AM_HIDE on a drawn grid: the rebuild
// shows the symbols again, so the second hide hides them.
TEST_F(WatchWinMsgTest, ARebuildShowsTheSymbolsAndTheNextHideHidesThem)
{
    CAxisXML_Line grid = straightGrid();
    draw(grid);
    CCmdsAxisCommands* commands = CCmdsAxisCommands::Instance();
    commands->AmRebuild();
    ASSERT_GT(manager().numbers.size(), 3u);
    commands->AmHide();
    ASSERT_EQ(1, manager().hidden);
    commands->AmRebuild();
    EXPECT_EQ(0, manager().hidden);
    EXPECT_EQ(0, watcher().IsHidden());
    EXPECT_GT(manager().numbers.size(), 3u);
    commands->AmHide();
    EXPECT_EQ(1, manager().hidden);
    EXPECT_EQ(1, watcher().IsHidden());
    CCmdsAxisCommands::Release();
}

TEST_F(WatchWinMsgTest, ToggleWithoutADrawingKeepsTheHiddenFlag)
{
    acDocManager->closeAllDocuments();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    watcher().ToggleHideAm();
    EXPECT_EQ(0, watcher().IsHidden());
}

TEST_F(WatchWinMsgTest, SymbolsGoToTheOneManagerOfTheDrawing)
{
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)));
    EXPECT_EQ(1, watcher().AddAm2CurAmManager(new CQvDbActivityMark(L"1", line, 0)));
    AcArray<CQvDbActivityMark*> marks;
    marks.append(new CQvDbActivityMark(L"2", line, 0));
    marks.append(new CQvDbActivityMark(L"A", line, 1));
    EXPECT_EQ(1, watcher().AddAm2CurAmManager(marks));
    EXPECT_EQ((std::vector<CString>{L"1", L"2", L"A"}), manager().numbers);
    EXPECT_EQ(1, managersInModelSpace());
    EXPECT_EQ(QvLayer::GetLayerId(db, L"0"), db->clayer()); // "AmLayer" was current only meanwhile
}

TEST_F(WatchWinMsgTest, ResetErasesLooseSymbolsAndEmptiesTheManager)
{
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)));
    watcher().AddAm2CurAmManager(new CQvDbActivityMark(L"1", line, 0));
    const AcDbObjectId loose = append(new CQvDbActivityMark(L"9", line, 0));
    watcher().ToggleHideAm();
    CQVWatchWinMsg::DeleteInstance(); // a new watcher finds the manager again

    EXPECT_EQ(0, watcher().ResetAmManager());
    EXPECT_TRUE(loose.isErased());
    EXPECT_EQ(0, manager().hidden);
    EXPECT_TRUE(manager().numbers.empty());

    append(new CQvDbAmManager());
    EXPECT_EQ(0, watcher().ResetAmManager());
    EXPECT_TRUE(watcher().GetAmManagerId().isNull()); // two managers: none is current
}

TEST_F(WatchWinMsgTest, AxisLinesGetSymbolsUnlessTheirNumberIsAnAuxiliaryOne)
{
    CAxisXML_Line grid = straightGrid();
    const AcDbObjectIdArray drawn = draw(grid);
    AcDbObjectIdArray axes = tagged(drawn, [](const Tag& t) { return (t.kind & 1) != 0; });
    ASSERT_EQ(6, axes.length());
    CCompLogicAxis::Instance()->RebuildActivityMarks(axes);
    EXPECT_EQ(6u, manager().numbers.size());
    // more than three lines replace the old symbols; three or fewer add
    CCompLogicAxis::Instance()->RebuildActivityMarks(axes);
    EXPECT_EQ(6u, manager().numbers.size());
    AcDbObjectIdArray two;
    two.append(axes[0]);
    two.append(axes[1]);
    CCompLogicAxis::Instance()->RebuildActivityMarks(two);
    EXPECT_EQ(8u, manager().numbers.size());

    const AcDbObjectId aid = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    CQVEntBase tagger;
    tagger.SetXDataInfo(L"GridA", L"QV_轴网Aid", L"AXIS_A001");
    tagger.SetAxisInfo(0x601, L"QVA1", CString());
    ASSERT_EQ(1, tagger.WriteXData(aid));
    ASSERT_EQ(1, tagger.WriteAxisNum(aid));
    AcDbObjectIdArray aids;
    aids.append(aid);
    CCompLogicAxis::Instance()->RebuildActivityMarks(aids);
    EXPECT_EQ(8u, manager().numbers.size());

    const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 5.0, 0.0, 1.0));
    CCompLogicAxis::Instance()->AddAmForAxisObj(arc, L"B");
    EXPECT_EQ(CString(L"B"), manager().numbers.back());
    EXPECT_EQ(1, manager().kinds.back());
}

} // namespace
