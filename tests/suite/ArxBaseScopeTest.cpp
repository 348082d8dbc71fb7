// Layer helpers, scoped guards, polyline breaking, picking on a layer and the
// draw order.

#include "ArxBaseTestFixture.h"

#include "arxbase/ChangeEntDrawOrder.h"
#include "arxbase/CloseCmdEcho.h"
#include "arxbase/HideQVOsnap.h"
#include "arxbase/QvPoly.h"
#include "arxbase/SetMyLayer.h"
#include "vemo/QvFunUser.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbPolyline.h"
#include "hooks/InputQueue.h"

#include <cmath>

namespace {

class ScopeTest : public ArxBaseTest {
protected:
    static bool Locked(AcDbDatabase* db, const wchar_t* name) { return QvLayer::IsLayerLocked(db, name) == 1; }
    static int ColourOf(AcDbDatabase* db, const wchar_t* name)
    {
        AcDbLayerTableRecord* layer = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(layer, QvLayer::GetLayerId(db, name), AcDb::kForRead));
        const int colour = layer->color().colorIndex();
        layer->close();
        return colour;
    }
    static AcCmColor Colour(int index)
    {
        AcCmColor colour;
        colour.setColorIndex(static_cast<Adesk::UInt16>(index));
        return colour;
    }
};

TEST_F(ScopeTest, LockLayerLocksUnlocksOrFlipsEachLayer)
{
    MakeLayer(m_db, L"A");
    MakeLayer(m_db, L"B");
    EXPECT_EQ(1, QvLayer::LockLayer(L"A", 1));
    EXPECT_TRUE(Locked(m_db, L"A"));
    CStringArray both;
    both.Add(L"A");
    both.Add(L"B");
    EXPECT_EQ(1, QvLayer::LockLayer(m_db, both, -1)); // each flips on its own
    EXPECT_FALSE(Locked(m_db, L"A"));
    EXPECT_TRUE(Locked(m_db, L"B"));
    both.Add(L"missing");
    EXPECT_EQ(0, QvLayer::LockLayer(m_db, both, 0));
    EXPECT_FALSE(Locked(m_db, L"B"));

    AcDbDatabase other;
    MakeLayer(&other, L"A");
    CStringArray justA;
    justA.Add(L"A");
    EXPECT_EQ(1, QvLayer::LockLayer(&other, justA, 1));
    EXPECT_TRUE(Locked(&other, L"A"));
    EXPECT_FALSE(Locked(m_db, L"A"));
}

TEST_F(ScopeTest, LayerColourAndCurrentLayer)
{
    MakeLayer(m_db, L"A");
    EXPECT_EQ(1, QvLayer::SetLayerColor(L"A", Colour(3)));
    EXPECT_EQ(3, ColourOf(m_db, L"A"));
    EXPECT_EQ(0, QvLayer::SetLayerColor(L"missing", Colour(3)));
    EXPECT_EQ(1, QvLayer::SetCurLayer(L"A"));
    EXPECT_EQ(QvLayer::GetLayerId(m_db, L"A"), m_db->clayer());
    EXPECT_EQ(0, QvLayer::SetCurLayer(L"missing"));
    EXPECT_EQ(QvLayer::GetLayerId(m_db, L"A"), m_db->clayer());
}

TEST_F(ScopeTest, GetObjectsOnLayerAppendsInDrawingOrderIgnoringCase)
{
    MakeLayer(m_db, L"Axis");
    MakeLayer(m_db, L"Aid");
    const AcDbObjectId a = Line(L"Axis"), other = Line(L"0"), b = Line(L"Aid");
    (void)other;
    AcDbObjectIdArray ids = idArray({AcDbObjectId()});
    EXPECT_EQ(1, QvLayer::GetObjectsOnLayer(L"AXIS", ids));
    EXPECT_EQ(idArray({AcDbObjectId(), a}), ids);
    CStringArray names;
    names.Add(L"aid");
    names.Add(L"axis");
    AcDbObjectIdArray both;
    QvLayer::GetObjectsOnLayer(names, m_db, both);
    EXPECT_EQ(idArray({a, b}), both);
}

TEST_F(ScopeTest, SetMyLayerMakesTheLayerCurrentForItsScope)
{
    const AcDbObjectId before = m_db->clayer();
    {
        WQPubCls::GjLayerParam_T param;
        EXPECT_EQ(7, param.nColorIndex);
        EXPECT_EQ(CString(L"CONTINUOUS"), param.strLineType);
        param.strLayerName = L"tempLayerName";
        param.nColorIndex = 1;
        WQPubCls::CSetMyLayer current(param);
        EXPECT_EQ(QvLayer::GetLayerId(m_db, L"tempLayerName"), m_db->clayer());
        EXPECT_EQ(1, ColourOf(m_db, L"tempLayerName"));
    }
    EXPECT_EQ(before, m_db->clayer());
}

TEST_F(ScopeTest, EchoAndSnapGuardsNest)
{
    EXPECT_TRUE(QvCls::cad::CCloseCmdEcho::IsEchoOn());
    EXPECT_TRUE(CHideQVOsnap::IsOsnapOn());
    {
        QvCls::cad::CCloseCmdEcho outer;
        CHideQVOsnap hide;
        {
            QvCls::cad::CCloseCmdEcho inner;
            CHideQVOsnap again;
        }
        EXPECT_FALSE(QvCls::cad::CCloseCmdEcho::IsEchoOn());
        EXPECT_FALSE(CHideQVOsnap::IsOsnapOn());
    }
    EXPECT_TRUE(QvCls::cad::CCloseCmdEcho::IsEchoOn());
    EXPECT_TRUE(CHideQVOsnap::IsOsnapOn());
}

TEST_F(ScopeTest, BreakPlToLineAndArcMakesOnePiecePerSegment)
{
    MakeLayer(m_db, L"Boundary");
    // closed: a line to (10, 0), a half circle counterclockwise to (10, 10),
    // a line back to the start
    auto* pline = new AcDbPolyline();
    pline->addVertexAt(0, AcGePoint2d(0, 0));
    pline->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    pline->addVertexAt(2, AcGePoint2d(10, 10));
    pline->setClosed(true);
    AcDbObjectId plId;
    ASSERT_EQ(1, CGUtilDb::append(m_db, pline, plId));
    pline->setLayer(L"Boundary");
    pline->close();

    AcDbObjectIdArray ids;
    ASSERT_EQ(1, QvPoly::BreakPlToLineAndArc(plId, ids, true));
    ASSERT_EQ(3, ids.length());
    EXPECT_TRUE(plId.isErased());
    AcDbArc* arc = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(arc, ids[1], AcDb::kForRead));
    EXPECT_NEAR(5.0, arc->radius(), 1e-9);
    EXPECT_NEAR(5.0, arc->center().y, 1e-9);
    EXPECT_NEAR(10.0, arc->center().x, 1e-9);
    EXPECT_EQ(CString(L"Boundary"), arc->layer());
    arc->close();
    EXPECT_EQ(0, QvPoly::BreakPlToLineAndArc(ids[0], ids, false)); // a line is no polyline
}

TEST_F(ScopeTest, AskGetObjsOnLayerAsksAgainUntilAPickOnTheLayer)
{
    MakeLayer(m_db, L"QV_轴网");
    const AcDbObjectId off = MakeLine(m_db, AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    const AcDbObjectId on = MakeLine(m_db, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), L"QV_轴网");
    InputQueue::Clear();
    InputQueue::QueuePoint(AcGePoint3d(50, 50, 0));
    InputQueue::QueuePick(off, AcGePoint3d(3, 5, 0));
    InputQueue::QueuePick(on, AcGePoint3d(3, 0, 0));
    AcDbObjectId id;
    AcGePoint3d point;
    EXPECT_EQ(RTNORM, QvFun::user::AskGetObjsOnLayer(id, point, L"QV_轴网", L"\n请选择参考轴线："));
    EXPECT_EQ(on, id);
    EXPECT_EQ(3.0, point.x);
    EXPECT_EQ(RTCAN, QvFun::user::AskGetObjsOnLayer(id, point, L"QV_轴网", L"\n请选择参考轴线："));
}

TEST_F(ScopeTest, MoveToBottomPutsTheEntitiesBeneathTheOthers)
{
    const AcDbObjectId a = Line(), b = Line(), c = Line(), d = Line();
    using QvCls::ent::CChangeEntDrawOrder;
    EXPECT_EQ(idArray({a, b, c, d}), CChangeEntDrawOrder::DrawOrder(m_db));
    EXPECT_EQ(1, CChangeEntDrawOrder::moveToBottom(idArray({c, d})));
    EXPECT_EQ(idArray({c, d, a, b}), CChangeEntDrawOrder::DrawOrder(m_db));
    EXPECT_EQ(1, CChangeEntDrawOrder::moveToBottom(idArray({b})));
    EXPECT_EQ(idArray({b, c, d, a}), CChangeEntDrawOrder::DrawOrder(m_db));
    Erase(c);
    EXPECT_EQ(0, CChangeEntDrawOrder::moveToBottom(idArray({c})));
    EXPECT_EQ(idArray({b, d, a}), CChangeEntDrawOrder::DrawOrder(m_db));
}

} // namespace
