// The lock and the colours of the axis layers.

#include "support/QVAxisTestFixture.h"

#include "shell/CompLogicAxis.h"

#include "arxbase/QvLayer.h"
#include "project/AccessProject_LayerInfoTable.h"
#include "project/AccessProject_ProjectInfoTable.h"

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbLine.h"
#include "hooks/DisplayRecord.h"

using namespace qvaxistest;

namespace {

const wchar_t* const kLayers[] = {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"};

class CompLogicAxisLockTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        DisplayRecord::Clear();
        ASSERT_EQ(1, CQVAxis().CreateGridLayers(db));
    }

    static bool locked(AcDbDatabase* d, const wchar_t* name) { return QvLayer::IsLayerLocked(d, name) == 1; }
    static int colourOf(AcDbDatabase* d, const wchar_t* name)
    {
        AcDbLayerTableRecord* layer = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(layer, QvLayer::GetLayerId(d, name), AcDb::kForRead));
        const int colour = layer->color().colorIndex();
        layer->close();
        return colour;
    }
    static void setColour(AcDbDatabase* d, const wchar_t* name, int index)
    {
        AcCmColor colour;
        colour.setColorIndex(static_cast<Adesk::UInt16>(index));
        ASSERT_EQ(1, QvLayer::SetLayerColor(d, name, colour));
    }
    static void setAxisColour(const CString& text)
    {
        ASSERT_EQ(1, CAccessProject_ProjectInfoTable().SetColorOfAxis(text));
    }

    AcDbObjectId entityOn(AcDbDatabase* d, const CString& layer, AcDbEntity* entity = nullptr)
    {
        if (entity == nullptr)
            entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        AcDbObjectId id;
        EXPECT_EQ(1, CGUtilDb::append(d, entity, id));
        entity->setLayer(layer);
        entity->close();
        return id;
    }
    static int redrawsOf(AcDbObjectId id)
    {
        int count = 0;
        withEntity<AcDbEntity>(id, [&](const AcDbEntity& e) { count = e.graphicsModifiedCount(); });
        return count;
    }

    CCompLogicAxis& logic = *CCompLogicAxis::Instance();
};

TEST_F(CompLogicAxisLockTest, LockingTakesTheAxisColourAndUnlockingTheLayerTablesColour)
{
    const AcDbObjectId line = entityOn(db, L"QV_轴网dim");
    QvLayer::SetCurLayer(L"QV_轴网");
    logic.LockAxisLayers(1);
    for (const wchar_t* name : kLayers) {
        EXPECT_TRUE(locked(db, name));
        EXPECT_EQ(8, colourOf(db, name)); // the project's default axis colour
    }
    EXPECT_TRUE(db->regenQueue().contains(line));
    EXPECT_EQ(QvLayer::GetLayerId(db, L"0"), db->clayer());
    EXPECT_EQ(1, DisplayRecord::UpdateCount());

    logic.LockAxisLayers(0);
    for (const wchar_t* name : kLayers) {
        EXPECT_FALSE(locked(db, name));
        EXPECT_EQ(1, colourOf(db, name));
    }
}

TEST_F(CompLogicAxisLockTest, OnlyAColourIndexFromOneTo255RecoloursALayer)
{
    const struct {
        const wchar_t* text;
        int colour; // 5: kept
    } cases[] = {{L"12abc", 12}, {L" 3", 3}, {L"abc", 5}, {L"", 5}, {L"0", 5}, {L"300", 5}, {L"-2", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        setColour(db, L"QV_轴网", 5);
        setAxisColour(c.text);
        logic.LockAxisLayersInDatabase(db, 1);
        EXPECT_TRUE(locked(db, L"QV_轴网"));
        EXPECT_EQ(c.colour, colourOf(db, L"QV_轴网"));
        logic.LockAxisLayersInDatabase(db, 0);
    }
}

TEST_F(CompLogicAxisLockTest, AnotherDatabaseChangesItsLayersOnly)
{
    AcDbDatabase other;
    ASSERT_EQ(1, CQVAxis().CreateGridLayers(&other));
    const AcDbObjectId there = entityOn(&other, L"QV_轴网");
    const AcDbObjectId here = entityOn(db, L"QV_轴网");
    QvLayer::SetCurLayer(&other, L"QV_轴网");
    logic.LockAxisLayersInDatabase(&other, 1);
    EXPECT_TRUE(locked(&other, L"QV_轴网Aid"));
    EXPECT_EQ(8, colourOf(&other, L"QV_轴网Aid"));
    EXPECT_FALSE(locked(db, L"QV_轴网"));
    EXPECT_EQ(0, redrawsOf(there));
    EXPECT_EQ(QvLayer::GetLayerId(&other, L"QV_轴网"), other.clayer());

    QvLayer::SetCurLayer(L"QV_轴网");
    logic.LockAxisLayersInDatabase(db, 0);
    EXPECT_EQ(1, redrawsOf(here));
    EXPECT_EQ(QvLayer::GetLayerId(db, L"0"), db->clayer());
    logic.LockAxisLayersInDatabase(nullptr, 1); // nothing to do
}

TEST_F(CompLogicAxisLockTest, FixedNameLockNeedsALayerAndADatabase)
{
    logic.LockAxisLayersWithAxisColor(db);
    for (const wchar_t* name : kLayers) {
        EXPECT_TRUE(locked(db, name));
        EXPECT_EQ(8, colourOf(db, name));
    }
    EXPECT_EQ(0, logic.SetLayerLockAndColor(db, L"missing", true, 3));
    logic.LockAxisLayersWithAxisColor(nullptr);
    EXPECT_EQ(3u, DisplayRecord::Alerts().size());
    EXPECT_EQ(CString(L"No database!"), DisplayRecord::Alerts()[0]);
}

TEST_F(CompLogicAxisLockTest, ProjectLayersOfAnotherNameAreLockedButNotTheFixedOnes)
{
    CAccessProject_LayerInfoTable().SetLayerInfo(1001, L"轴线", 2, -3, L"Continuous", 1,
                                                 CAccessProject_LayerInfoTable::kWholeProject);
    ASSERT_EQ(1, CQVAxis().CreateGridLayers(db)); // 轴线, 轴线dim, 轴线Aid
    logic.LockAxisLayersWithAxisColor(db);
    logic.LockAxisLayersInDatabase(db, 0);
    EXPECT_TRUE(locked(db, L"QV_轴网"));
    EXPECT_FALSE(locked(db, L"轴线"));
    EXPECT_EQ(2, colourOf(db, L"轴线dim"));
}

TEST_F(CompLogicAxisLockTest, ToggleFlipsEachLayerAndRedrawsUnlockedDimensions)
{
    const AcDbObjectId dimension = entityOn(
        db, L"QV_轴网dim", new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(5, 2, 0)));
    logic.LockAxisLayers(1);
    QvLayer::LockLayer(L"QV_轴网Aid", 0); // one layer out of step

    logic.ToggleAxisLock();
    EXPECT_FALSE(locked(db, L"QV_轴网"));
    EXPECT_FALSE(locked(db, L"QV_轴网dim"));
    EXPECT_TRUE(locked(db, L"QV_轴网Aid"));
    EXPECT_EQ(1, colourOf(db, L"QV_轴网"));
    EXPECT_EQ(1, redrawsOf(dimension));
    EXPECT_EQ(1, curDoc()->transactionManager()->flushCount());

    logic.ToggleAxisLock();
    EXPECT_TRUE(locked(db, L"QV_轴网"));
    EXPECT_TRUE(locked(db, L"QV_轴网dim"));
    EXPECT_FALSE(locked(db, L"QV_轴网Aid"));
    EXPECT_EQ(8, colourOf(db, L"QV_轴网dim"));
    EXPECT_EQ(2, redrawsOf(dimension)); // redrawn before the lock
    EXPECT_EQ(QvLayer::GetLayerId(db, L"0"), db->clayer());
}

} // namespace
