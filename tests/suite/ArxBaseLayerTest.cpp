#include "ArxBaseTestFixture.h"

#include "arx/db/AcDbLinetypeTable.h"

#include <vector>

namespace {

AcCmColor red()
{
    AcCmColor colour;
    colour.setColorIndex(1);
    return colour;
}

} // namespace

TEST_F(ArxBaseTest, CreateNewLayerMakesTheLayerOnce)
{
    AcDbObjectId id;
    ASSERT_EQ(QvLayer::CreateNewLayer(m_db, L"QV_轴网", red(), AcDbObjectId(), id, 0), 1);
    EXPECT_EQ(id, QvLayer::GetLayerId(m_db, L"QV_轴网"));
    EXPECT_EQ(id, QvLayer::GetLayerId(m_db, L"qv_轴网")); // layer names ignore case

    AcCmColor blue;
    blue.setColorIndex(5);
    AcDbObjectId again;
    ASSERT_EQ(QvLayer::CreateNewLayer(m_db, L"QV_轴网", blue, AcDbObjectId(), again, 0), 1);
    EXPECT_EQ(again, id);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer->color().colorIndex(), 1); // left as it was
    layer->close();

    ASSERT_EQ(QvLayer::CreateNewLayer(m_db, L"QV_轴网", blue, m_db->continuousLinetype(), again, 1), 1);
    ASSERT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer->color().colorIndex(), 5); // updated on request
    EXPECT_EQ(layer->linetypeObjectId(), m_db->continuousLinetype());
    layer->close();
}

TEST_F(ArxBaseTest, CreateNewLayerRefusesWhatTheHostRefuses)
{
    for (const wchar_t* name : {L"", L"a<b", L"a*b", L"a,b", L"a`b"}) {
        AcDbObjectId id;
        EXPECT_EQ(QvLayer::CreateNewLayer(m_db, name, red(), AcDbObjectId(), id, 0), 0) << name;
        EXPECT_TRUE(id.isNull());
    }
    AcCmColor byLayer;
    AcDbObjectId id;
    EXPECT_EQ(QvLayer::CreateNewLayer(nullptr, L"A", red(), AcDbObjectId(), id, 0), 0);
    EXPECT_EQ(QvLayer::CreateNewLayer(m_db, L"A", byLayer, AcDbObjectId(), id, 0), 0); // no layer colour
    EXPECT_TRUE(QvLayer::GetLayerId(m_db, L"A").isNull());
    EXPECT_TRUE(QvLayer::GetLayerId(m_db, L"missing").isNull());
    EXPECT_TRUE(QvLayer::GetLayerId(nullptr, L"0").isNull());
}

TEST_F(ArxBaseTest, SetLayerMovesAnEntityWithinItsDatabase)
{
    MakeLayer(m_db, L"QV_轴网dim");
    const AcDbObjectId line = Line();
    EXPECT_EQ(QvLayer::SetLayer(line, L"QV_轴网dim"), 1);
    EXPECT_EQ(QvLayer::SetLayer(line, L"missing"), 0);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->layer(), L"QV_轴网dim");
    entity->close();

    // The layer of the entity's own database counts, not the working one.
    AcDbDatabase other;
    MakeLayer(&other, L"Other");
    const AcDbObjectId elsewhere = MakeLine(&other, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(QvLayer::SetLayer(elsewhere, L"Other"), 1);
    EXPECT_EQ(QvLayer::SetLayer(line, L"Other"), 0);
}

TEST_F(ArxBaseTest, IsLayerLockedAnswersExactlyOneOrZero)
{
    const AcDbObjectId axis = MakeLayer(m_db, L"QV_轴网");
    MakeLayer(m_db, L"QV_轴网Aid");
    Lock(axis, true);
    EXPECT_EQ(QvLayer::IsLayerLocked(L"QV_轴网"), 1);
    EXPECT_EQ(QvLayer::IsLayerLocked(L"QV_轴网Aid"), 0);
    EXPECT_EQ(QvLayer::IsLayerLocked(L"missing"), 0);
    Lock(axis, false);
    EXPECT_EQ(QvLayer::IsLayerLocked(L"QV_轴网"), 0);

    // The working database decides, not the current document's.
    AcDbDatabase other;
    Lock(MakeLayer(&other, L"QV_轴网Aid"), true);
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    EXPECT_EQ(QvLayer::IsLayerLocked(L"QV_轴网Aid"), 1);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(QvLayer::IsLayerLocked(L"QV_轴网Aid"), 0);
}
