// What the drawer offers the rest of the module besides drawing: the layer
// lock test, the layer filter, the collection of axis entities, and the
// appending of an entity made elsewhere to a grid.

#include "support/QVAxisTestFixture.h"
#include "support/ScopedWorkingDatabase.h"

#include "project/AccessProject_LayerInfoTable.h"

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdSelection.h"

using namespace qvaxistest;

namespace {

void lockLayer(AcDbDatabase* database, const CString& name, bool locked)
{
    CQVAxis drawer;
    drawer.CreateGridLayers(database);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, database->getLayerTable(table, AcDb::kForRead));
    AcDbSymbolTableRecord* record = nullptr;
    ASSERT_EQ(Acad::eOk, table->getAt(name, record, AcDb::kForWrite));
    AcDbLayerTableRecord::cast(record)->setIsLocked(locked);
    record->close();
    table->close();
}

void setProjectAxisLayer(const CString& name)
{
    CAccessProject_LayerInfoTable table;
    ASSERT_EQ(1, table.SetLayerInfo(1001, name, 1, -3, L"Continuous", 1, CAccessProject_LayerInfoTable::kWholeProject));
}

// A plain line on a layer of the working database, with no tag.
AcDbObjectId untaggedLine(AcDbDatabase* database, const CString& layer)
{
    CQVAxis drawer;
    drawer.CreateLayer(layer, 1, 0);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    line->setLayer(layer);
    AcDbObjectId id;
    EXPECT_NE(0, CGUtilDb::append(database, line, id));
    line->close();
    return id;
}

AcDbLine* newLine() { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)); }

using OperationsTest = DrawingTest;

TEST_F(OperationsTest, GridIsLockedByItsAxisOrDimensionLayerOnly)
{
    struct Case {
        const wchar_t* locked;
        int expected;
    } cases[] = {
        {nullptr, 0},
        {L"QV_轴网", 1},
        {L"QV_轴网dim", 1},
        {L"QV_轴网Aid", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        for (const wchar_t* name : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"})
            lockLayer(db, name, c.locked != nullptr && CString(name) == c.locked);
        CQVAxis drawer;
        EXPECT_EQ(c.expected, drawer.IsGridLayerLocked());
    }
}

TEST_F(OperationsTest, LayerFilterOutlivesTheDrawerAndMatchesOnlyTheAxisLayer)
{
    setProjectAxisLayer(L"QV#轴网"); // "#" stands for any digit in a filter
    resbuf* filter = acutNewRb(8);
    {
        CQVAxis drawer;
        drawer.GetLayerFilter(*filter);
    }
    EXPECT_EQ(nullptr, filter->rbnext);
    EXPECT_EQ(8, filter->restype);
    EXPECT_EQ(CString(L"QV`#轴网"), CString(filter->resval.rstring));

    const AcDbObjectId own = untaggedLine(db, L"QV#轴网");
    untaggedLine(db, L"QV1轴网");
    ads_name selection;
    ASSERT_EQ(RTNORM, acedSSGet(L"X", nullptr, nullptr, filter, selection));
    Adesk::Int32 length = 0;
    acedSSLength(selection, &length);
    EXPECT_EQ(1, length);
    ads_name first;
    acedSSName(selection, 0, first);
    AcDbObjectId firstId;
    acdbGetObjectId(firstId, first);
    EXPECT_EQ(own, firstId);
    acedSSFree(selection);
    acutRelRb(filter);
}

TEST_F(OperationsTest, CollectsTheTaggedAxisEntitiesOfEveryGridInCreationOrder)
{
    CAxisXML_Line straight = straightGrid();
    showSides(straight, 0, 0, 0, 0);
    CAxisXML_Arc arc = arcGrid();
    const AcDbObjectIdArray first = draw(straight);
    untaggedLine(db, L"QV_轴网");
    const AcDbObjectIdArray second = draw(arc);

    AcDbObjectIdArray expected;
    for (const AcDbObjectIdArray* grid : {&first, &second}) {
        for (const AcDbObjectId& id : *grid) {
            if (layerOf(id) == L"QV_轴网")
                expected.append(id);
        }
    }
    CQVAxis drawer;
    AcDbObjectIdArray ids;
    ids.append(db->modelSpaceId());
    EXPECT_EQ(RTNORM, drawer.CollectGridEntities(ids));
    EXPECT_EQ(db->modelSpaceId(), ids.first());
    ids.removeFirst();
    EXPECT_EQ(expected, ids);
    EXPECT_EQ(6 + 5, ids.length());
}

TEST_F(OperationsTest, CollectsFromTheWorkingDatabaseEvenWhenAnotherDocumentIsCurrent)
{
    AcDbDatabase side;
    AcDbObjectIdArray drawn;
    AcDbObjectIdArray ids;
    {
        ScopedWorkingDatabase working(&side);
        CAxisXML_Line grid = straightGrid();
        showSides(grid, 0, 0, 0, 0);
        drawn = draw(grid);
        CQVAxis drawer;
        EXPECT_EQ(RTNORM, drawer.CollectGridEntities(ids));
    }
    EXPECT_EQ(drawn, ids);
    EXPECT_EQ(0, modelSpace(db).length());
}

TEST_F(OperationsTest, NothingOnTheAxisLayerIsAnError)
{
    untaggedLine(db, L"QV_轴网dim");
    CQVAxis drawer;
    AcDbObjectIdArray ids;
    EXPECT_EQ(RTERROR, drawer.CollectGridEntities(ids));
    EXPECT_EQ(0, ids.length());
}

TEST_F(OperationsTest, AppendedEntityGoesOnTheLayerOfItsKind)
{
    struct Case {
        const wchar_t* number;
        const wchar_t* text;
        int dimension;
        const wchar_t* layer;
        const wchar_t* tagLayer;
    } cases[] = {
        {L"3", L"", 0, L"QV_轴网", L"QV_轴网"},       {L"QVA1", L"", 0, L"QV_轴网Aid", L"QV_轴网"},
        {L"2", L"QVA", 0, L"QV_轴网Aid", L"QV_轴网"}, {L"qva1", L"", 0, L"QV_轴网", L"QV_轴网"},
        {L"QV", L"QVa", 0, L"QV_轴网", L"QV_轴网"},   {L"QVA1", L"", 1, L"QV_轴网dim", L"QV_轴网dim"},
    };
    const CString grid = CQVAxis().NewGridId();
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.number).ToUtf8());
        CQVAxis drawer;
        AcDbObjectId id;
        ASSERT_EQ(1, drawer.AppendGridEntity(newLine(), id, grid, 0x601, c.number, c.text, c.dimension, db));
        EXPECT_EQ(CString(c.layer), layerOf(id));
        const Tag tag = tagOf(id);
        EXPECT_EQ(1, tag.read);
        EXPECT_EQ(grid, tag.app);
        EXPECT_EQ(CString(c.tagLayer), tag.layer);
        EXPECT_EQ(CString(L"AXIS_A001"), tag.tagText);
        EXPECT_EQ(0x601, tag.kind);
        EXPECT_EQ(CString(c.number), tag.number);
        EXPECT_EQ(CString(*c.text != 0 ? c.text : c.number), tag.text);
    }
}

TEST_F(OperationsTest, AppendedDimensionTakesTheLineDimensionStyle)
{
    auto* dimension = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), AcGePoint3d(0, 500, 0),
                                               nullptr, db->dimstyle());
    CQVAxis drawer;
    AcDbObjectId id;
    ASSERT_EQ(1, drawer.AppendGridEntity(dimension, id, drawer.NewGridId(), 0x408, L"1", L"2", 1, nullptr));
    AcDbObjectId lineStyle;
    AcDbDimStyleTable* styles = nullptr;
    ASSERT_EQ(Acad::eOk, db->getDimStyleTable(styles, AcDb::kForRead));
    EXPECT_EQ(Acad::eOk, styles->getAt(L"QV_DIMSTYLE_LINE", lineStyle));
    styles->close();
    withEntity<AcDbAlignedDimension>(id, [&](const AcDbAlignedDimension& d) {
        EXPECT_EQ(lineStyle, d.dimensionStyle());
        EXPECT_EQ(CString(L"QV_轴网dim"), d.layer());
    });
}

TEST_F(OperationsTest, AppendingToADatabaseWithoutTheLayerMakesIt)
{
    AcDbDatabase other;
    CQVAxis drawer;
    AcDbObjectId id;
    ASSERT_EQ(1, drawer.AppendGridEntity(newLine(), id, drawer.NewGridId(), 0x601, L"QVA7", L"", 0, &other));
    EXPECT_EQ(&other, id.database());
    EXPECT_EQ(CString(L"QV_轴网Aid"), layerOf(id));
    EXPECT_EQ(0, modelSpace(db).length());
}

TEST_F(OperationsTest, EntityThatCannotBeAppendedIsDeleted)
{
    CQVAxis drawer;
    AcDbObjectId id;
    EXPECT_EQ(0, drawer.AppendGridEntity(nullptr, id, L"grid", 0x601, L"1", L"", 0, db));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite));
    // The sanitizer's leak check shows that the refused line was deleted.
    EXPECT_EQ(0, drawer.AppendGridEntity(newLine(), L"grid", 0x601, L"1", L"", 0, db));
    space->close();
    EXPECT_EQ(0, modelSpace(db).length());
}

} // namespace
