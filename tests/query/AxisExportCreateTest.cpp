// Creating grids through the facade and adding entities to them.

#include "AxisExportTestFixture.h"

#include "drawing/QVDimension.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"

#include "arxbase/ChangeEntDrawOrder.h"
#include "arxbase/QvLayer.h"

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbLine.h"
#include "hooks/InputQueue.h"

#include <algorithm>

using namespace axisexporttest;

namespace {

TEST_F(AxisExportTest, CreateAxisDrawsTheWholeGridAtTheInsertionPointWithoutADrag)
{
    CAxisXML_Line grid = straightGrid();
    InputQueue::QueuePoint(AcGePoint3d(1, 2, 0));
    ASSERT_EQ(1, facade.CreateAxis(&grid, AcGePoint3d(100000, 50000, 0)));

    const AcDbObjectIdArray all = modelSpace(db);
    const AcDbObjectIdArray axes = tagged(all, [](const Tag& t) { return (t.kind & 1) != 0; });
    EXPECT_EQ(6, axes.length());
    EXPECT_EQ(all.length(), tagged(all, [](const Tag& t) { return t.read == 1; }).length());
    // the lower left corner (bay line 1 meets depth line A) is at the point
    bool cornerFound = false;
    for (const AcDbObjectId& id : axes) {
        withEntity<AcDbLine>(id, [&](const AcDbLine& line) {
            cornerFound |= line.startPoint().x == 100000 && line.endPoint().x == 100000;
        });
    }
    EXPECT_TRUE(cornerFound);
    EXPECT_EQ(1, InputQueue::Pending()); // no drag asked for a point
}

TEST_F(AxisExportTest, CreateAxisDrawsOnLockedAxisLayersAndLeavesThemLocked)
{
    CAxisXML_Line grid = straightGrid();
    ASSERT_EQ(1, facade.CreateAxis(&grid, AcGePoint3d(0, 0, 0)));
    const int before = modelSpace(db).length();
    CStringArray layers;
    for (const wchar_t* name : {L"QV_轴网", L"QV_轴网dim"})
        layers.Add(name);
    ASSERT_EQ(1, QvLayer::LockLayer(db, layers, 1)); // the state between commands

    EXPECT_EQ(1, facade.CreateAxis(&grid, AcGePoint3d(100000, 0, 0)));
    EXPECT_EQ(2 * before, modelSpace(db).length());
    EXPECT_EQ(1, QvLayer::IsLayerLocked(db, L"QV_轴网"));
}

TEST_F(AxisExportTest, CreateAxisAnswersZeroWithNothingLeftWhenALayerCannotBeMade)
{
    setProjectAxisLayer(L"QV|轴网", 1); // "|" is no character of a layer name
    CAxisXML_Line grid = straightGrid();
    EXPECT_EQ(0, facade.CreateAxis(&grid, AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(0, modelSpace(db).length());
}

TEST_F(AxisExportTest, CreateAxisWithoutDefinitionDrawsNothing)
{
    EXPECT_EQ(0, facade.CreateAxis(static_cast<CAxisXML*>(nullptr), AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(0, modelSpace(db).length());
}

TEST_F(AxisExportTest, CreateAxisOfADatabaseMakesItsLayersAndANewIdentity)
{
    AcDbDatabase other;
    const CString first = facade.CreateAxis(&other);
    EXPECT_EQ(36, first.GetLength());
    for (const wchar_t* name : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"}) {
        EXPECT_TRUE(hasLayer(&other, name)) << CString(name).ToUtf8();
        EXPECT_FALSE(hasLayer(db, name)) << CString(name).ToUtf8();
    }
    EXPECT_NE(first, facade.CreateAxis(&other));
    EXPECT_EQ(CString(), facade.CreateAxis(static_cast<AcDbDatabase*>(nullptr)));
}

} // namespace

namespace {

class AppendTest : public AxisExportTest {
protected:
    void SetUp() override
    {
        AxisExportTest::SetUp();
        CQVWatchWinMsg::DeleteInstance();
    }
    void TearDown() override
    {
        CQVWatchWinMsg::DeleteInstance();
        AxisExportTest::TearDown();
    }
    // The numbers of the working drawing's floating symbols.
    static std::vector<CString> symbols()
    {
        std::vector<CString> numbers;
        const AcDbObjectId manager = CQVWatchWinMsg::Instance()->GetAmManagerId();
        if (manager.isNull())
            return numbers;
        withEntity<CQvDbAmManager>(manager, [&](const CQvDbAmManager& am) {
            for (int i = 0; i < am.MarkCount(); ++i)
                numbers.push_back(am.MarkAt(i)->GetMarkText());
        });
        return numbers;
    }
    static bool hasBlock(AcDbDatabase* d, const wchar_t* name)
    {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, d->getBlockTable(table, AcDb::kForRead));
        const bool has = table->has(name);
        table->close();
        return has;
    }
};

TEST_F(AppendTest, AxisLinesGetAFloatingSymbolButAuxiliaryLinesAndDimensionsDoNot)
{
    const CString grid = facade.CreateAxis(db);
    AcDbObjectId id;
    ASSERT_EQ(1, facade.AppendAxisObj(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 9, 0)), id, grid, 0x601, L"7",
                                      L"", 0, db));
    EXPECT_EQ(CString(L"QV_轴网"), layerOf(id));
    EXPECT_EQ(grid, tagOf(id).app);
    ASSERT_EQ(1, facade.AppendAxisObj(new AcDbLine(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 9, 0)), grid, 0x601, L"QVA1",
                                      L"", 0, db));
    ASSERT_EQ(1, facade.AppendAxisObj(
                     new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(2, -1, 0)), grid,
                     0x608, L"8", L"", 1, nullptr));
    EXPECT_EQ(std::vector<CString>{L"7"}, symbols());
    EXPECT_EQ(0, facade.AppendAxisObj(nullptr, grid, 0x601, L"9", L"", 0, db));
    EXPECT_EQ(std::vector<CString>{L"7"}, symbols());
}

// Between commands the axis layers are locked: an append unlocks them for
// itself and locks them again, and one that fails leaves nothing behind.
TEST_F(AppendTest, AppendsOntoLockedAxisLayersAndEraseWhatFails)
{
    AcDbDatabase other;
    for (AcDbDatabase* target : {db, &other}) {
        SCOPED_TRACE(target == db ? "working drawing" : "another drawing");
        const CString grid = facade.CreateAxis(target);
        CStringArray layers;
        for (const wchar_t* name : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"})
            layers.Add(name);
        ASSERT_EQ(1, QvLayer::LockLayer(target, layers, 1));
        AcDbObjectId id;
        EXPECT_EQ(1, facade.AppendAxisObj(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 9, 0)), id, grid, 0x601,
                                          L"QVA7", L"", 0, target));
        EXPECT_EQ(grid, tagOf(id).app);
        EXPECT_EQ(1, facade.AppendAxisObj(
                         new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(2, -1, 0)),
                         id, grid, 0x608, L"8", L"", 1, target));
        EXPECT_EQ(grid, tagOf(id).app);
        const int before = modelSpace(target).length();
        id = AcDbObjectId();
        EXPECT_EQ(0, facade.AppendAxisObj(new AcDbLine(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 9, 0)), id, CString(),
                                          0x601, L"9", L"", 0, target)); // no grid name: no tag
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(before, modelSpace(target).length());
        for (const wchar_t* name : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"})
            EXPECT_EQ(1, QvLayer::IsLayerLocked(target, name)) << CString(name).ToUtf8();
    }
}

TEST_F(AppendTest, ADimensionForAnotherDrawingBringsItsArrowBlockThere)
{
    AcDbDatabase other;
    const CString grid = facade.CreateAxis(&other);
    AcDbObjectId id;
    ASSERT_EQ(1, facade.AppendAxisObj(
                     new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(2, -1, 0)), id,
                     grid, 0x608, L"1", L"", 1, &other));
    EXPECT_EQ(&other, id.database());
    EXPECT_TRUE(hasBlock(&other, L"DimJJ_Arrow_Axis"));
    EXPECT_FALSE(hasBlock(db, L"DimJJ_Arrow_Axis"));
}

TEST_F(AppendTest, AxisLinesGoBeneathEverythingElse)
{
    CAxisXML_Line grid = straightGrid();
    const AcDbObjectIdArray drawn = draw(grid);
    ASSERT_EQ(1, facade.PushAxisBack());
    const AcDbObjectIdArray order = QvCls::ent::CChangeEntDrawOrder::DrawOrder(db);
    AcDbObjectIdArray axes;
    facade.GetAllAxisLine(axes);
    ASSERT_EQ(6, axes.length());
    for (int i = 0; i < axes.length(); ++i)
        EXPECT_TRUE(axes.contains(order[i]));
}

TEST_F(AppendTest, DimensionPrecisionOfTheLineStyle)
{
    CQVDimension styles;
    AcDbObjectId styleId;
    ASSERT_EQ(1, styles.GetLineDimStyle(styleId, db));
    facade.UpdateDimdecToZero(db, 0);
    withEntity<AcDbDimStyleTableRecord>(styleId, [](const AcDbDimStyleTableRecord& style) {
        EXPECT_EQ(0, style.dimdec());
        EXPECT_EQ(0, style.dimtdec());
    });
    facade.UpdateDimdecToZero(nullptr, 0); // nothing to change
}

TEST_F(AppendTest, RebuildGivesEveryAxisLineOneSymbolAndDropsLooseOnes)
{
    CAxisXML_Line grid = straightGrid();
    const AcDbObjectIdArray drawn = draw(grid);
    auto* loose = new CQvDbActivityMark(L"Z", drawn[0], 0);
    AcDbObjectId looseId;
    ASSERT_EQ(1, CGUtilDb::append(db, loose, looseId));
    loose->close();
    CAxisExport::ReBuildAM();
    CAxisExport::ReBuildAM();
    std::vector<CString> numbers = symbols();
    std::sort(numbers.begin(), numbers.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    EXPECT_EQ((std::vector<CString>{L"1", L"2", L"3", L"A", L"B", L"C"}), numbers);
    EXPECT_TRUE(looseId.isErased());
}

} // namespace
