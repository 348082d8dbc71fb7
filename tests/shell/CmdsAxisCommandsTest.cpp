// The command object's edit frame and the commands whose work is built:
// the layer lock, the symbol showing and hiding, and the axis operation
// after a clone.

#include "support/QVAxisTestFixture.h"

#include "shell/AxisOpBase.h"
#include "shell/CmdsAxisCommands.h"
#include "shell/CompLogicAxis.h"

#include "arxbase/HideQVOsnap.h"
#include "arxbase/ManageQVOsnap.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "logicdata/UIFunction.h"
#include "marks/QVWatchWinMsg.h"

#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Line.h"
#include "kernel/WQPubFun.h"
#include "project/WQComponentManager.h"

#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbText.h"
#include "hooks/ExecuteQueue.h"

using namespace qvaxistest;

namespace {

const wchar_t* const kAxisLayers[] = {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"};

class CmdsAxisCommandsTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        MessageBoxLog::Clear();
        ExecuteQueue::Clear();
        ASSERT_EQ(1, CQVAxis().CreateGridLayers(db));
        CCompLogicAxis::Instance()->LockAxisLayers(1); // between commands the layers are locked
    }
    void TearDown() override
    {
        CCmdsAxisCommands::Release();
        CQVWatchWinMsg::DeleteInstance();
        DrawingTest::TearDown();
    }

    static bool locked(const wchar_t* name) { return QvLayer::IsLayerLocked(name) == 1; }
    static bool allLocked() { return locked(kAxisLayers[0]) && locked(kAxisLayers[1]) && locked(kAxisLayers[2]); }
    AcDbObjectId axisLine()
    {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0));
        AcDbObjectId id;
        EXPECT_EQ(1, CGUtilDb::append(db, line, id));
        line->setLayer(L"QV_轴网");
        line->close();
        return id;
    }

    CCmdsAxisCommands& commands() { return *CCmdsAxisCommands::Instance(); }
};

} // namespace

TEST_F(CmdsAxisCommandsTest, TheEditFrameWorksOnUnlockedLayersAndRelocksThemOnEveryPath)
{
    axisLine();
    bool worked = false;
    bool snapsHiddenWhileWorking = false;
    bool unlockedWhileWorking = false;
    QvLayer::SetCurLayer(L"QV_轴网dim");
    const int status = commands().RunEdit([] { return RTNORM; },
                                          [&] {
                                              worked = true;
                                              snapsHiddenWhileWorking = !CHideQVOsnap::IsOsnapOn();
                                              unlockedWhileWorking = !locked(L"QV_轴网");
                                          });
    EXPECT_EQ(status, RTNORM);
    EXPECT_TRUE(worked);
    EXPECT_TRUE(snapsHiddenWhileWorking);
    EXPECT_TRUE(unlockedWhileWorking);
    EXPECT_TRUE(allLocked());
    EXPECT_TRUE(CHideQVOsnap::IsOsnapOn());
    EXPECT_EQ(CManageQVOsnap::Instance()->AxisPoints().length(), 2); // the ends of the axis line
    AcDbLayerTableRecord* current = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(current, db->clayer(), AcDb::kForRead));
    const wchar_t* name = nullptr;
    current->getName(name);
    EXPECT_STREQ(name, L"0");
    current->close();

    for (int answer : {RTCAN, RTNONE, RTERROR}) {
        worked = false;
        EXPECT_EQ(commands().RunEdit([answer] { return answer; }, [&] { worked = true; }), answer);
        EXPECT_FALSE(worked) << answer;
        EXPECT_TRUE(allLocked()) << answer;
    }
    EXPECT_TRUE(MessageBoxLog::Boxes().empty()); // a picker's answer ends silently
}

TEST_F(CmdsAxisCommandsTest, TheGridIsLockedWhenTheAxisOrTheDimensionLayerIs)
{
    CCompLogicAxis::Instance()->LockAxisLayers(0);
    EXPECT_EQ(commands().IsAxisLocked(), 0);
    ASSERT_EQ(1, QvLayer::LockLayer(L"QV_轴网Aid", 1));
    EXPECT_EQ(commands().IsAxisLocked(), 0); // the auxiliary layer is not tested
    ASSERT_EQ(1, QvLayer::LockLayer(L"QV_轴网dim", 1));
    EXPECT_EQ(commands().IsAxisLocked(), 1);
}

TEST_F(CmdsAxisCommandsTest, LockAxisSwitchesTheLockAndSendsARegeneration)
{
    commands().LockAxis();
    EXPECT_FALSE(locked(L"QV_轴网"));
    CString sent;
    bool echo = false;
    ASSERT_TRUE(ExecuteQueue::Take(sent, echo));
    EXPECT_EQ(sent, L"REGEN\n");
    EXPECT_TRUE(echo);
    commands().LockAxis();
    EXPECT_TRUE(allLocked());
}

TEST_F(CmdsAxisCommandsTest, ShowOnlyShowsAndHideSwitchesBackAndForth)
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    ASSERT_EQ(watcher->IsHidden(), 0);
    commands().AmShow();
    EXPECT_EQ(watcher->IsHidden(), 0);
    commands().AmHide();
    EXPECT_EQ(watcher->IsHidden(), 1);
    commands().AmHide();
    EXPECT_EQ(watcher->IsHidden(), 0);
    commands().AmHide();
    commands().AmShow();
    EXPECT_EQ(watcher->IsHidden(), 0);
}

TEST_F(CmdsAxisCommandsTest, AfterACloneTheDestinationsAxisLayersAreLockedAgain)
{
    CAxisOpBase* op = CAxisOpBase::Create();
    AcDbIdMapping none;
    EXPECT_EQ(op->AfterCloneToDb(none), 0);

    AcDbDatabase other;
    ASSERT_EQ(1, CQVAxis().CreateGridLayers(&other));
    AcDbIdMapping intoOther;
    intoOther.setDestDb(&other);
    EXPECT_EQ(op->AfterCloneToDb(intoOther), 1);
    EXPECT_EQ(QvLayer::IsLayerLocked(&other, L"QV_轴网"), 1);
    EXPECT_EQ(QvLayer::IsLayerLocked(&other, L"QV_轴网Aid"), 1);

    AcDbIdMapping intoWorking;
    intoWorking.setDestDb(db);
    EXPECT_EQ(op->AfterCloneToDb(intoWorking), 1);
    EXPECT_TRUE(allLocked());
    CAxisOpBase::Release();
}

namespace {

// A closed rectangle in model space registered as a component.
AcDbObjectId areaComponent(AcDbDatabase* db, double x0, double y0, double x1, double y1)
{
    auto* outline = new AcDbPolyline();
    outline->addVertexAt(0, AcGePoint2d(x0, y0));
    outline->addVertexAt(1, AcGePoint2d(x1, y0));
    outline->addVertexAt(2, AcGePoint2d(x1, y1));
    outline->addVertexAt(3, AcGePoint2d(x0, y1));
    outline->setClosed(true);
    AcDbObjectId id;
    EXPECT_EQ(1, CGUtilDb::append(db, outline, id));
    outline->close();
    WQPubFun::SetComIdOfObj(id, 1);
    CWQComponentManager::Instance()->SetComType(1, 507);
    return id;
}

std::vector<AcDbObjectId> closedPolylines(AcDbDatabase* db)
{
    std::vector<AcDbObjectId> found;
    AcDbObjectIdArray all;
    CStringArray layers;
    layers.Add(L"0");
    WQPubFun::GetObjsOnLayer(db, layers, all);
    for (const AcDbObjectId& id : all) {
        AcDbPolyline* polyline = nullptr;
        if (acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (polyline->isClosed())
            found.push_back(id);
        polyline->close();
    }
    return found;
}

} // namespace

TEST_F(CmdsAxisCommandsTest, TestGJPosShowsThePositionAndAppendsTheClosedBoundary)
{
    WQPubFun::ClearComIds();
    CString text;
    ASSERT_EQ(CAxisXMLFile::Read(QV_EXAMPLES_DIR L"/straight.axis", text), 1);
    CAxisXML_Line definition;
    definition.LoadFromXML(text);
    CCompLogicAxis::Instance()->LockAxisLayers(0);
    draw(definition);
    const AcDbObjectId wall = areaComponent(db, 100, 100, 900, 300);
    InputQueue::QueuePick(wall, AcGePoint3d(100, 200, 0));
    InputQueue::QueueEnter();
    commands().TestGJPos();
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    const CString shown = MessageBoxLog::Boxes()[0].text;
    EXPECT_EQ(shown.Left(3), L"位置：");
    EXPECT_EQ(shown.Mid(shown.Find(L"\r\n")), L"\r\n100,100;900,100;900,300;100,300");
    EXPECT_EQ(closedPolylines(db).size(), 2u); // the component and its appended boundary
    WQPubFun::ClearComIds();
}

TEST_F(CmdsAxisCommandsTest, TestGJPosWithoutAnOutlineShowsThePositionAlone)
{
    WQPubFun::ClearComIds();
    auto* label = new AcDbText(AcGePoint3d(0, 0, 0), L"墙", AcDbObjectId(), 100.0, 0.0);
    AcDbObjectId id;
    ASSERT_EQ(1, CGUtilDb::append(db, label, id));
    label->close();
    WQPubFun::SetComIdOfObj(id, 1);
    InputQueue::QueuePick(id, AcGePoint3d(0, 0, 0));
    InputQueue::QueueEnter();
    commands().TestGJPos();
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    const CString shown = MessageBoxLog::Boxes()[0].text;
    EXPECT_EQ(shown.Right(2), L"\r\n");
    EXPECT_TRUE(closedPolylines(db).empty());
    WQPubFun::ClearComIds();
}

TEST_F(CmdsAxisCommandsTest, TestGJPosEndsWhenNothingIsPicked)
{
    InputQueue::QueueEnter();
    commands().TestGJPos();
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
}

TEST_F(CmdsAxisCommandsTest, AmEraseErasesThePickedManagersAndSkipsEverythingElse)
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    ASSERT_EQ(watcher->EnsureAmManager(), 1);
    const AcDbObjectId manager = watcher->GetAmManagerId();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId plain;
    ASSERT_EQ(1, CGUtilDb::append(db, line, plain));
    line->close();

    // One entity per command: a plain line is skipped, the manager erased.
    InputQueue::QueuePick(plain, AcGePoint3d(5, 0, 0));
    InputQueue::QueuePick(manager, AcGePoint3d(0, 0, 0));
    commands().AmErase();
    EXPECT_NE(QvFun::ent::IsObjectValid(manager), 0);
    commands().AmErase();
    EXPECT_EQ(QvFun::ent::IsObjectValid(manager), 0);
    EXPECT_NE(QvFun::ent::IsObjectValid(plain), 0);

    InputQueue::QueueCancel();
    commands().AmErase(); // nothing picked: nothing happens
    EXPECT_NE(QvFun::ent::IsObjectValid(plain), 0);
}
