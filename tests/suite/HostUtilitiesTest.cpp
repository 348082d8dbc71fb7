// The host utility library's prompts, selections, entity and layer helpers,
// guards and geometry, and the project settings.

#include "ArxBaseTestFixture.h"

#include "arxbase/QVSystemVar.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvFunGeo.h"
#include "project/ProjectVar.h"
#include "regex/QvRegex.h"
#include "vemo/HighLightManager.h"

#include "arx/db/AcDbLine.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"

#include <cmath>

namespace {

class HostUtilities : public ArxBaseTest {
protected:
    void TearDown() override
    {
        InputQueue::Clear();
        ArxBaseTest::TearDown();
    }

    static AcGePoint3d startOf(AcDbObjectId id)
    {
        AcDbLine* line = nullptr;
        EXPECT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
        const AcGePoint3d start = line->startPoint();
        line->close();
        return start;
    }
};

} // namespace

TEST_F(HostUtilities, PromptsAnswerTheHostsStatuses)
{
    AcGePoint3d point;
    InputQueue::QueueText(L"3,4");
    EXPECT_EQ(QvFun::cad::QvAcedGetPoint(L"\n点:", point), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(3, 4, 0));
    InputQueue::QueueEnter();
    EXPECT_EQ(QvFun::cad::QvAcedGetPoint(point, L"\n点:", point), RTNONE);

    CString keyword = L"unset";
    InputQueue::QueueText(L"n");
    EXPECT_EQ(QvFun::cad::QvAcedGetKWord(L"\n[Yes/No]:", L"Yes No", keyword), RTNORM);
    EXPECT_EQ(keyword, L"No");
    InputQueue::QueueEnter();
    EXPECT_EQ(QvFun::cad::QvAcedGetKWord(L"\n[Yes/No]:", L"Yes No", keyword), RTNONE);
    InputQueue::QueueCancel();
    EXPECT_EQ(QvFun::cad::QvAcedGetKWord(L"\n[Yes/No]:", L"Yes No", keyword), RTCAN);
    EXPECT_EQ(keyword, L"No");
}

TEST_F(HostUtilities, OneSelAndLayerListSelections)
{
    MakeLayer(m_db, L"QV_轴网");
    MakeLayer(m_db, L"A#1");
    const AcDbObjectId axis = Line(L"QV_轴网");
    const AcDbObjectId numbered = Line(L"A#1");
    Line(L"0");

    // One entity per call; a pick on empty space asks again and starts no
    // window, so the answer after it is a pick again.
    AcDbObjectIdArray ids;
    InputQueue::QueuePick(axis, AcGePoint3d(5, 0, 0));
    InputQueue::QueuePick(numbered, AcGePoint3d(5, 0, 0));
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTNORM);
    EXPECT_EQ(ids, idArray({axis}));
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTNORM);
    EXPECT_EQ(ids, idArray({axis, numbered}));
    CommandLine::Clear();
    InputQueue::QueueText(L"500,500");
    InputQueue::QueueText(L"5,0");
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTNORM);
    EXPECT_EQ(ids.length(), 3);
    EXPECT_EQ(CommandLine::Transcript(), L"\n选择:500,500\n选择:5,0");
    InputQueue::QueueText(L"500,500");
    InputQueue::QueueEnter();
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTNONE);
    InputQueue::QueueCancel();
    EXPECT_EQ(QvFun::cad::OneSel(ids, L"\n选择:"), RTCAN);
    EXPECT_EQ(ids.length(), 3);

    AcDbObjectIdArray found;
    EXPECT_EQ(QvFun::cad::SelectOnLayers(L"QV_轴网|A#1", found), RTNORM);
    EXPECT_EQ(found, idArray({axis, numbered}));
    found.setLogicalLength(0);
    MakeLayer(m_db, L"A71");
    Line(L"A71");
    EXPECT_EQ(QvFun::cad::SelectOnLayers(L"A#1", found), RTNORM);
    EXPECT_EQ(found, idArray({numbered})); // "#" is no wild card here
    EXPECT_EQ(QvFun::cad::SelectOnLayers(L"nothing|here", found), RTERROR);
}

TEST_F(HostUtilities, HandlesEntitiesAndLayers)
{
    const AcDbObjectId line = Line();
    AcDbHandle handle;
    ASSERT_EQ(QvFun::cad::Id2Handle(line, handle), 1);
    AcDbObjectId id;
    EXPECT_EQ(QvFun::cad::Handle2Id(m_db, handle, id), 1);
    EXPECT_EQ(id, line);
    EXPECT_EQ(QvFun::cad::Handle2Id(m_db, AcDbHandle(), id), 0);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(QvFun::cad::Handle2Id(m_db, AcDbHandle(0xFFFFFF), id), 0);
    EXPECT_EQ(QvFun::cad::Handle2Id(nullptr, handle, id), 0);

    CString layer;
    EXPECT_EQ(QvLayer::GetEntLayer(line, layer), 1);
    EXPECT_EQ(layer, L"0");
    EXPECT_EQ(QvLayer::GetEntLayer(AcDbObjectId(), layer), 0);

    EXPECT_EQ(QvFun::ent::Zoom(idArray({line}), AcGePoint3d(10, 0, 0), 2.0), 1);
    EXPECT_EQ(startOf(line), AcGePoint3d(-10, 0, 0));
    EXPECT_EQ(QvFun::ent::Zoom(idArray({line}), AcGePoint3d(0, 0, 0), 0.0), 0);

    EXPECT_EQ(QvFun::ent::Erase(line, true), 1);
    EXPECT_EQ(QvFun::ent::IsObjectValid(line), 0);
    EXPECT_EQ(QvFun::ent::Erase(line, false), 1);
    EXPECT_NE(QvFun::ent::IsObjectValid(line), 0);
    EXPECT_EQ(QvFun::ent::Erase(idArray({line})), 1);
    EXPECT_EQ(QvFun::ent::Erase(idArray({line})), 0); // erased already
}

TEST_F(HostUtilities, GuardsPutTheirStateBack)
{
    const AcDbObjectId line = Line();
    {
        CHighLightManager highlighted(idArray({line, line}));
        EXPECT_EQ(highlighted.Held().length(), 1);
    }
    int snap = -1;
    ASSERT_EQ(CQVSystemVar::GetVar(L"snapmode", snap), 1);
    EXPECT_EQ(snap, 0);
    {
        CQVSystemVar vars;
        vars.SetSnapMode(1);
        CQVSystemVar::GetVar(L"SNAPMODE", snap);
        EXPECT_EQ(snap, 1);
    }
    CQVSystemVar::GetVar(L"SNAPMODE", snap);
    EXPECT_EQ(snap, 0);
    int viewport = 0;
    EXPECT_EQ(CQVSystemVar::GetVar(L"CVPORT", viewport), 1);
    EXPECT_EQ(viewport, 2);
    EXPECT_EQ(CQVSystemVar::GetVar(L"NOSUCHVAR", viewport), 0);
}

TEST(HostGeometry, TheArcMiddleLiesHalfwayCounterClockwise)
{
    struct Case {
        AcGePoint3d first, second;
        AcGePoint3d expected;
    };
    const double r = std::sqrt(0.5);
    for (const Case& c : {Case{{1, 0, 0}, {0, 1, 0}, {r, r, 0}}, Case{{0, 1, 0}, {1, 0, 0}, {-r, -r, 0}},
                          Case{{1, 0, 0}, {1, 0, 0}, {-1, 0, 0}}, Case{{2, 0, 0}, {0, 5, 0}, {2 * r, 2 * r, 0}}}) {
        AcGePoint3d point;
        ASSERT_EQ(QvFun::geo::GetArcCent(c.first, c.second, AcGePoint3d(0, 0, 0), point), 1);
        EXPECT_NEAR(point.x, c.expected.x, 1e-12);
        EXPECT_NEAR(point.y, c.expected.y, 1e-12);
    }
    AcGePoint3d untouched(7, 7, 7);
    EXPECT_EQ(QvFun::geo::GetArcCent(AcGePoint3d(), AcGePoint3d(1, 0, 0), AcGePoint3d(), untouched), 0);
    EXPECT_EQ(untouched, AcGePoint3d(7, 7, 7));
}

TEST(HostRegex, SearchValueSplitsBetweenMatches)
{
    CStringArray parts;
    ASSERT_EQ(CQvRegex::searchValue(L"\\+", L"1+2++3", parts), 1);
    ASSERT_EQ(parts.GetSize(), 4);
    EXPECT_EQ(parts[0], L"1");
    EXPECT_EQ(parts[2], L"");
    EXPECT_EQ(parts[3], L"3");
    EXPECT_EQ(CQvRegex::searchValue(L"\\+", L"100", parts), 0);
    EXPECT_EQ(parts.GetSize(), 0);
    EXPECT_EQ(CQvRegex::searchValue(L"(", L"1+2", parts), 0);
}

TEST(ProjectVar, SettingsKeepWhatTheyAreGivenAndRefuseEmptyPixels)
{
    CProjectVar* settings = CProjectVar::Instance();
    EXPECT_EQ(settings->Get3DShow(), 0);
    EXPECT_EQ(settings->IsDeal3DVariegated(), 0);
    settings->SetPixelArea(2.5, 3.0);
    settings->SetPixelArea(0.0, -1.0);
    EXPECT_EQ(settings->GetPixelAreaX(), 2.5);
    EXPECT_EQ(settings->GetPixelAreaY(), 3.0);
}
