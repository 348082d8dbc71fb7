// The suite's one-entity and keyword prompts, its system-variable scope,
// scaling and erasing, the entity copy, the rotation drag, the highlight
// scope and the pick restricted to a list of layers.

#include "ArxBaseTestFixture.h"

#include "arxbase/QVSystemVar.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "vemo/HighLightManager.h"
#include "vemo/QvDrag.h"
#include "vemo/QvFunEnt.h"
#include "vemo/QvFunUser.h"

#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbXrecord.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"

namespace {

class ArxBasePrompt : public ArxBaseTest {
protected:
    void SetUp() override
    {
        ArxBaseTest::SetUp();
        InputQueue::Clear();
        CommandLine::Clear();
    }
    void TearDown() override
    {
        InputQueue::Clear();
        ArxBaseTest::TearDown();
    }
    static AcDbLine* OpenLine(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead)
    {
        AcDbLine* line = nullptr;
        EXPECT_EQ(acdbOpenObject(line, id, mode), Acad::eOk);
        return line;
    }
    static AcGePoint3d EndOf(AcDbObjectId id)
    {
        AcDbLine* line = OpenLine(id);
        const AcGePoint3d end = line->endPoint();
        line->close();
        return end;
    }
    static bool Highlighted(AcDbObjectId id)
    {
        AcDbLine* line = OpenLine(id);
        const bool on = line->isHighlighted();
        line->close();
        return on;
    }
};

} // namespace

TEST_F(ArxBasePrompt, OneSelAnswersOneEntityPerCallEnterOrCancelAndAsksAgainAfterAMiss)
{
    const AcDbObjectId line = Line();
    InputQueue::QueueMiss(AcGePoint3d(500, 500, 0));
    InputQueue::QueuePick(line, AcGePoint3d(5, 0, 0));
    InputQueue::QueueEnter();
    InputQueue::QueueCancel();
    AcDbObjectIdArray ids;
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTNORM);
    EXPECT_EQ(ids, Ids({line}));
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTNONE);
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTCAN);
    EXPECT_EQ(ids.length(), 1);
}

TEST_F(ArxBasePrompt, KeywordAndPointPromptsAnswerCanonicallyOrNone)
{
    CString keyword = L"untouched";
    InputQueue::QueueText(L"y");
    EXPECT_EQ(QvFun::cad::QvAcedGetKWord(L"\n是否 [No/Yes]<N>:", L"N Y", keyword), RTNORM);
    EXPECT_EQ(keyword, L"Y");
    InputQueue::QueueEnter();
    EXPECT_EQ(QvFun::cad::QvAcedGetKWord(L"\n是否 [No/Yes]<N>:", L"N Y", keyword), RTNONE);
    EXPECT_EQ(keyword, L"Y");

    AcGePoint3d point(7, 7, 7);
    InputQueue::QueueText(L"11,12");
    EXPECT_EQ(QvFun::cad::QvAcedGetPoint(AcGePoint3d(10, 10, 0), L"\n点:", point), RTNORM);
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(11, 12, 0)));
    InputQueue::QueueEnter();
    EXPECT_EQ(QvFun::cad::QvAcedGetPoint(L"\n点:", point), RTNONE);
    EXPECT_EQ(QvFun::cad::QvAcedGetPoint(L"\n点:", point), RTCAN);
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(11, 12, 0)));
}

TEST_F(ArxBasePrompt, TheSystemVariableScopeRestoresTheOldValue)
{
    int mode = -1;
    ASSERT_EQ(CQVSystemVar::GetVar(L"SNAPMODE", mode), 1);
    ASSERT_EQ(mode, 0);
    {
        CQVSystemVar scope;
        EXPECT_EQ(scope.SetSnapMode(1), 1);
        EXPECT_EQ(scope.SetSnapMode(1), 1);
        EXPECT_EQ(scope.SetVar(L"NOSUCHVAR", 1), 0);
        CQVSystemVar::GetVar(L"snapmode", mode);
        EXPECT_EQ(mode, 1);
    }
    CQVSystemVar::GetVar(L"SNAPMODE", mode);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(CQVSystemVar::GetVar(L"NOSUCHVAR", mode), 0);
}

TEST_F(ArxBasePrompt, ZoomScalesAboutTheBaseAndEraseTakesIdsOrOneIdEitherWay)
{
    const AcDbObjectId line = Line(); // (0,0) - (10,0)
    EXPECT_EQ(QvFun::ent::Zoom(Ids({line}), AcGePoint3d(10, 0, 0), 2.0), 1);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(10, 0, 0)));
    AcDbLine* opened = OpenLine(line);
    EXPECT_TRUE(opened->startPoint().isEqualTo(AcGePoint3d(-10, 0, 0)));
    opened->close();

    const AcDbObjectId other = Line();
    EXPECT_EQ(QvFun::ent::Erase(Ids({line, other})), 1);
    EXPECT_TRUE(line.isErased());
    EXPECT_EQ(QvFun::ent::Erase(line, false), 1);
    EXPECT_FALSE(line.isErased());
    EXPECT_EQ(QvFun::ent::Erase(line, true), 1);
    EXPECT_TRUE(line.isErased());
    EXPECT_EQ(QvFun::ent::Erase(AcDbObjectId(), true), 0);
}

TEST_F(ArxBasePrompt, ACopyKeepsTheExtendedDataAndOwnsItsExtensionDictionary)
{
    const AcDbObjectId line = Line(L"0", L"QV_APP");
    AcDbLine* source = OpenLine(line, AcDb::kForWrite);
    source->createExtensionDictionary();
    const AcDbObjectId sourceDictionary = source->extensionDictionary();
    source->close();

    AcDbObjectId copy;
    ASSERT_EQ(QvFun::ent::CloneObject(line, copy), RTNORM);
    AcDbLine* copied = OpenLine(copy);
    Chain xdata = MakeChain(copied->xData(L"QV_APP"));
    const AcDbObjectId copyDictionary = copied->extensionDictionary();
    copied->close();
    EXPECT_NE(xdata.get(), nullptr);
    EXPECT_FALSE(copyDictionary.isNull());
    EXPECT_NE(copyDictionary, sourceDictionary);

    AcDbObjectId untouched;
    EXPECT_EQ(QvFun::ent::CloneObject(AcDbObjectId(), untouched), RTERROR);
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(ArxBasePrompt, TheRotationDragTurnsCounterClockwiseAboutTheBaseOrLeavesTheObjects)
{
    const AcDbObjectId line = Line();
    InputQueue::QueueText(L"90");
    EXPECT_EQ(CQvDrag::DbObjDragGen_Rotate(Ids({line}), AcGePoint3d(0, 0, 0)), RTNORM);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(0, 10, 0)));
    InputQueue::QueueCancel();
    EXPECT_EQ(CQvDrag::DbObjDragGen_Rotate(Ids({line}), AcGePoint3d(0, 0, 0)), RTCAN);
    EXPECT_TRUE(EndOf(line).isEqualTo(AcGePoint3d(0, 10, 0)));
}

TEST_F(ArxBasePrompt, TheHighlightLastsAsLongAsItsScope)
{
    const AcDbObjectId a = Line();
    const AcDbObjectId b = Line();
    {
        CHighLightManager highlight(a);
        highlight.Append(Ids({b}));
        EXPECT_TRUE(Highlighted(a));
        EXPECT_TRUE(Highlighted(b));
    }
    EXPECT_FALSE(Highlighted(a));
    EXPECT_FALSE(Highlighted(b));
}

TEST_F(ArxBasePrompt, APickOnALayerListTakesAnyListedLayerAndAsksAgainOtherwise)
{
    MakeLayer(m_db, L"QV_轴网");
    MakeLayer(m_db, L"QV_轴网dim");
    const AcDbObjectId plain = Line();
    const AcDbObjectId dim = Line(L"QV_轴网dim");
    InputQueue::QueuePick(plain, AcGePoint3d());
    InputQueue::QueuePick(dim, AcGePoint3d());
    AcDbObjectId id;
    EXPECT_EQ(QvFun::user::AskGetObjsOnLayer(id, L"QV_轴网|QV_轴网dim", L"\n选:"), RTNORM);
    EXPECT_EQ(id, dim);
    EXPECT_NE(CommandLine::Transcript().Find(L"\n所选对象不在图层QV_轴网|QV_轴网dim上"), -1);
    InputQueue::QueueCancel();
    EXPECT_EQ(QvFun::user::AskGetObjsOnLayer(id, L"QV_轴网|QV_轴网dim", L"\n选:"), RTCAN);

    EXPECT_EQ(QvLayer::GetEntLayer(dim), L"QV_轴网dim");
    EXPECT_EQ(QvLayer::GetEntLayer(AcDbObjectId()), L"");
}
