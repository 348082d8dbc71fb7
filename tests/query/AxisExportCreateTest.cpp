// Creating grids through the facade.

#include "AxisExportTestFixture.h"

#include "arx/db/AcDbLine.h"
#include "hooks/InputQueue.h"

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
