// The host's view as the floating symbols read it: view variables, the
// graphics view's pixel size, window messages to the installed filters,
// failing document locks, drag sequences and the registered editor.

#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/doc/AcAxDocLock.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdInputContextReactor.h"
#include "arx/ed/AcEdWinMsgFilter.h"
#include "arx/ed/AcEditor.h"
#include "arx/gs/AcGsView.h"
#include "arx/rx/AcRxDictionary.h"
#include "arx/rx/AcRxSysRegistry.h"
#include "arx/ui/AcadDwgView.h"
#include "arx/ui/AcadFrame.h"
#include "hooks/DocLockFault.h"
#include "hooks/DragEvents.h"
#include "hooks/InputQueue.h"
#include "hooks/ViewState.h"
#include "hooks/WinMessages.h"
#include "hooks/WorldDrawRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HostView : public ::testing::Test {
protected:
    void SetUp() override { ViewState::Reset(); }
    void TearDown() override { ViewState::Reset(); }
};

TEST_F(HostView, TheViewVariablesFollowTheView)
{
    ViewState::Set(AcGePoint3d(100, 200, 0), 50.0);
    ViewState::SetScreenSize(800, 400);
    resbuf value;
    ASSERT_EQ(RTNORM, acedGetVar(L"VIEWSIZE", &value));
    EXPECT_EQ(RTREAL, value.restype);
    EXPECT_EQ(50.0, value.resval.rreal);
    ASSERT_EQ(RTNORM, acedGetVar(L"VIEWCTR", &value));
    EXPECT_EQ(RT3DPOINT, value.restype);
    EXPECT_EQ(200.0, value.resval.rpoint[1]);
    ASSERT_EQ(RTNORM, acedGetVar(L"SCREENSIZE", &value));
    EXPECT_EQ(RTPOINT, value.restype);
    EXPECT_EQ(800.0, value.resval.rpoint[0]);
    ASSERT_EQ(RTNORM, acedGetVar(L"CVPORT", &value));
    EXPECT_EQ(RTSHORT, value.restype);
    EXPECT_EQ(ViewState::Viewport(), value.resval.rint);
    EXPECT_EQ(100.0, ViewState::Width());
    EXPECT_EQ(RTERROR, acedSetVar(L"VIEWSIZE", &value)) << "read only";
}

TEST_F(HostView, TheGraphicsViewCountsPixelsPerUnitUnlessItShowsNothing)
{
    ViewState::Set(AcGePoint3d(0, 0, 0), 500.0);
    ViewState::SetScreenSize(2000, 1000);
    AcGsView* view = acgsGetGsView(ViewState::Viewport(), false);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(nullptr, acgsGetGsView(ViewState::Viewport() + 1, false));
    AcGePoint2d pixels;
    ASSERT_TRUE(view->getNumPixelsInUnitSquare(AcGePoint3d(), pixels));
    EXPECT_EQ(AcGePoint2d(2.0, 2.0), pixels);
    ViewState::Set(AcGePoint3d(0, 0, 0), 0.0);
    EXPECT_FALSE(view->getNumPixelsInUnitSquare(AcGePoint3d(), pixels));
}

std::vector<UINT> g_seen;

bool removesItselfAndComesBack(MSG* message)
{
    g_seen.push_back(message->message);
    acedRemoveFilterWinMsg(&removesItselfAndComesBack);
    acedRegisterFilterWinMsg(&removesItselfAndComesBack);
    return false;
}

TEST_F(HostView, AFilterMayRemoveAndReAddItselfWhileItIsCalled)
{
    g_seen.clear();
    ASSERT_TRUE(acedRegisterFilterWinMsg(&removesItselfAndComesBack));
    EXPECT_FALSE(acedRegisterFilterWinMsg(&removesItselfAndComesBack));
    EXPECT_EQ(1, WinMessages::Send(WM_MOUSEMOVE));
    EXPECT_EQ(1, WinMessages::Send(WM_MOUSEWHEEL));
    EXPECT_EQ((std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEWHEEL}), g_seen);
    EXPECT_TRUE(acedRemoveFilterWinMsg(&removesItselfAndComesBack));
    EXPECT_EQ(0, WinMessages::Send(WM_MOUSEMOVE));
    EXPECT_TRUE(IsWindow(acedGetAcadDwgView()->m_hWnd));
    EXPECT_TRUE(SetForegroundWindow(acedGetAcadFrame()->m_hWnd));
    EXPECT_EQ(acedGetAcadFrame()->m_hWnd, GetForegroundWindow());
}

TEST(HostDocLock, InjectedFailuresLockNothingAndLocksNest)
{
    acDocManager->closeAllDocuments();
    ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
    AcApDocument* doc = acDocManager->curDocument();
    {
        AcAxDocLock outer;
        AcAxDocLock inner;
        EXPECT_EQ(Acad::eOk, inner.lockStatus());
        EXPECT_EQ(2, doc->lockCount());
        DocLockFault::FailNext(1);
        AcAxDocLock refused;
        EXPECT_EQ(Acad::eNotApplicable, refused.lockStatus());
        EXPECT_EQ(2, doc->lockCount());
        AcAxDocLock next;
        EXPECT_EQ(Acad::eOk, next.lockStatus()) << "one failure only";
    }
    EXPECT_EQ(0, doc->lockCount());
    acDocManager->closeAllDocuments();
    AcAxDocLock none;
    EXPECT_EQ(Acad::eNotApplicable, none.lockStatus());
}

class CountingDrags : public AcEdInputContextReactor {
public:
    void beginDragSequence(const ACHAR*) override { ++begun; }
    void endDragSequence(int) override { ++ended; }
    int begun = 0, ended = 0;
};

TEST(HostDrag, ADocumentsReactorsHearItsDragSequences)
{
    acDocManager->closeAllDocuments();
    ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
    AcApDocument* doc = acDocManager->curDocument();
    CountingDrags drags;
    doc->inputPointManager()->addInputContextReactor(&drags);
    doc->inputPointManager()->addInputContextReactor(&drags);
    EXPECT_EQ(1, DragEvents::ReactorCount(doc));
    DragEvents::Begin(doc);
    DragEvents::End(doc);
    EXPECT_EQ(1, drags.begun);
    EXPECT_EQ(1, drags.ended);
    doc->inputPointManager()->removeInputContextReactor(&drags);
    DragEvents::Begin(doc);
    EXPECT_EQ(1, drags.begun);
    acDocManager->closeAllDocuments();
}

TEST(HostEditor, TheSystemRegistryHoldsTheEditor)
{
    EXPECT_EQ(acedEditor, AcEditor::cast(acrxSysRegistry()->at(L"AcEditor")));
}

TEST(WorldDrawRecorderCircle, CirclesAreKeptWithTheirColour)
{
    WorldDrawRecorder drawn;
    drawn.subEntityTraits().setColor(5);
    drawn.geometry().circle(AcGePoint3d(1, 2, 0), 3.0, AcGeVector3d::kZAxis);
    ASSERT_EQ(1u, drawn.circles().size());
    EXPECT_EQ(3.0, drawn.circles()[0].radius);
    EXPECT_EQ(5, drawn.circles()[0].color);
    EXPECT_FALSE(drawn.isEmpty());
    drawn.clear();
    EXPECT_TRUE(drawn.isEmpty());
}

} // namespace

namespace {

class DragWatch : public AcEdInputContextReactor {
public:
    void beginDragSequence(const ACHAR*) override { draggingAtBegin = acedIsDragging(); }
    void endDragSequence(int) override { ++ended; }
    int draggingAtBegin = -1, ended = 0;
};

TEST(HostDrag, DraggingASelectionIsADragSequence)
{
    acDocManager->closeAllDocuments();
    ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
    DragWatch watch;
    acDocManager->curDocument()->inputPointManager()->addInputContextReactor(&watch);
    InputQueue::Clear();
    InputQueue::QueuePoint(AcGePoint3d(1, 2, 0));
    ads_name none = {0, 0};
    ads_point to;
    EXPECT_EQ(RTNORM, acedDragGen(none, L"\nTo: ", 0, nullptr, to));
    EXPECT_EQ(1, watch.draggingAtBegin);
    EXPECT_EQ(1, watch.ended);
    EXPECT_EQ(0, acedIsDragging());
    acDocManager->closeAllDocuments();
}

} // namespace
