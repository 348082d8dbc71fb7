#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbTextStyleTable.h"
#include "arx/db/AcDbViewportTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class TableProbe : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(TableProbe)
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(TableProbe, AcDbEntity, 0, 0, 0, TABLEPROBE, QvTest)

namespace {

template <class Table>
bool tableHas(AcDbDatabase& db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode), const wchar_t* name)
{
    Table* table = nullptr;
    if ((db.*get)(table, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool found = table->has(name);
    table->close();
    return found;
}

TEST(DbSymbolTable, DefaultDrawingHoldsTheStandardRecords)
{
    AcDbDatabase db;
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getBlockTable, L"*Model_Space"));
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getBlockTable, L"*paper_space"));
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getLayerTable, L"0"));
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"})
        EXPECT_TRUE(tableHas(db, &AcDbDatabase::getLinetypeTable, name)) << name;
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getTextStyleTable, L"Standard"));
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getDimStyleTable, L"Standard"));
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getRegAppTable, L"ACAD"));
    EXPECT_TRUE(tableHas(db, &AcDbDatabase::getViewportTable, L"*Active"));

    AcDbDictionary* root = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(root), Acad::eOk);
    EXPECT_TRUE(root->has(L"ACAD_GROUP"));
    EXPECT_TRUE(root->has(L"ACAD_LAYOUT"));
    root->close();

    AcDbLayerTableRecord* layer0 = nullptr;
    ASSERT_EQ(acdbOpenObject(layer0, db.clayer(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer0->name(), CString(L"0"));
    EXPECT_EQ(layer0->color().colorIndex(), 7);
    EXPECT_EQ(layer0->linetypeObjectId(), db.continuousLinetype());
    layer0->close();
}

TEST(DbSymbolTable, EmptyDatabaseHasTablesButNoRecords)
{
    AcDbDatabase db(false);
    EXPECT_FALSE(db.layerTableId().isNull());
    EXPECT_FALSE(tableHas(db, &AcDbDatabase::getLayerTable, L"0"));
    EXPECT_TRUE(db.modelSpaceId().isNull());
}

TEST(DbSymbolTable, AddChecksNameTypeAndOpenState)
{
    AcDbDatabase db;
    struct Case {
        const wchar_t* name;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {L"QV_轴网", Acad::eOk},
        {L"qv_轴网", Acad::eDuplicateRecordName}, // names ignore case
        {L"", Acad::eInvalidSymbolTableName},
        {L"a<b", Acad::eInvalidSymbolTableName},
        {L"a*b", Acad::eInvalidSymbolTableName},
        {L"with space", Acad::eOk},
    };
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    for (const Case& c : cases) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(c.name);
        const Acad::ErrorStatus status = table->add(layer);
        EXPECT_EQ(status, c.expected) << CString(c.name).ToUtf8();
        if (status == Acad::eOk)
            layer->close();
        else
            delete layer;
    }
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(L"Style");
    EXPECT_EQ(table->add(style), Acad::eWrongObjectType);
    delete style;
    table->close();

    ASSERT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    auto* late = new AcDbLayerTableRecord();
    late->setName(L"late");
    EXPECT_EQ(table->add(late), Acad::eNotOpenForWrite);
    delete late;
    AcDbObjectId found;
    EXPECT_EQ(table->getAt(L"QV_轴网", found), Acad::eOk);
    EXPECT_EQ(table->getAt(L"missing", found), Acad::eKeyNotFound);
    table->close();
}

TEST(DbSymbolTable, RenameAndEraseKeepTheNameIndex)
{
    AcDbDatabase db;
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId ids[2];
    const wchar_t* names[2] = {L"A", L"B"};
    for (int i = 0; i < 2; ++i) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(names[i]);
        ASSERT_EQ(table->add(ids[i], layer), Acad::eOk);
        layer->close();
    }
    table->close();

    AcDbLayerTableRecord* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, ids[0], AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(a->setName(L"b"), Acad::eDuplicateRecordName);
    EXPECT_EQ(a->setName(L"C"), Acad::eOk);
    a->close();
    AcDbLayerTableRecord* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, ids[1], AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(b->erase(), Acad::eOk);
    b->close();

    ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(table->has(L"C"));
    EXPECT_FALSE(table->has(L"A"));
    EXPECT_FALSE(table->has(L"B"));
    AcDbObjectId erased;
    EXPECT_EQ(table->getAt(L"B", erased, true), Acad::eOk);
    EXPECT_EQ(erased, ids[1]);
    auto* again = new AcDbLayerTableRecord();
    again->setName(L"B");
    EXPECT_EQ(table->add(again), Acad::eOk); // the erased record gave its name up
    again->close();

    std::vector<CString> walked;
    AcDbLayerTableIterator* it = nullptr;
    ASSERT_EQ(table->newIterator(it), Acad::eOk);
    for (; !it->done(); it->step()) {
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(it->getRecord(record), Acad::eOk);
        walked.push_back(record->name());
        record->close();
    }
    delete it;
    table->close();
    const std::vector<CString> expected = {L"0", L"C", L"B"};
    EXPECT_EQ(walked, expected);
}

TEST(DbSymbolTable, BlockAcceptsEntitiesBeforeItIsAdded)
{
    AcDbDatabase db;
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"DimJJ_Arrow_Axis");
    std::vector<TableProbe*> parts;
    for (int i = 0; i < 3; ++i) {
        auto* part = new TableProbe();
        AcDbObjectId partId;
        ASSERT_EQ(block->appendAcDbEntity(partId, part), Acad::eOk);
        EXPECT_TRUE(partId.isNull());
        part->close();
        parts.push_back(part);
    }
    EXPECT_EQ(block->numPendingEntities(), 3);

    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    table->close();
    EXPECT_EQ(block->numPendingEntities(), 0);
    ASSERT_EQ(block->entityIds().size(), 3u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(block->entityIds()[i], parts[i]->objectId());
        EXPECT_EQ(parts[i]->ownerId(), blockId);
        EXPECT_EQ(parts[i]->layerId(), db.clayer());
        EXPECT_FALSE(parts[i]->isWriteEnabled()); // closed before: stays closed
    }
    block->close();

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, parts[1]->objectId(), AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    AcDbBlockTableRecord* read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, blockId, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    read->newIterator(it);
    std::vector<AcDbObjectId> live;
    for (; !it->done(); it->step()) {
        AcDbObjectId each;
        it->getEntityId(each);
        live.push_back(each);
    }
    delete it;
    read->close();
    const std::vector<AcDbObjectId> expected = {parts[0]->objectId(), parts[2]->objectId()};
    EXPECT_EQ(live, expected);
}

TEST(DbSymbolTable, AnonymousBlocksGetNumberedNames)
{
    AcDbDatabase db;
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    std::vector<CString> names;
    for (int i = 0; i < 2; ++i) {
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"*D");
        ASSERT_EQ(table->add(block), Acad::eOk);
        names.push_back(block->name());
        EXPECT_TRUE(block->isAnonymous());
        block->close();
    }
    table->close();
    EXPECT_EQ(names[0], CString(L"*D1"));
    EXPECT_EQ(names[1], CString(L"*D2"));
}

TEST(DbSymbolTable, CurrentLayerMustBeALayerOfTheDatabase)
{
    AcDbDatabase db;
    AcDbDatabase other;
    EXPECT_EQ(db.setClayer(other.clayer()), Acad::eWrongDatabase);
    EXPECT_EQ(db.setClayer(db.continuousLinetype()), Acad::eWrongObjectType);
    EXPECT_EQ(db.setClayer(AcDbObjectId()), Acad::eNullObjectId);
    const AcDbObjectId before = db.clayer();
    EXPECT_EQ(db.setClayer(before), Acad::eOk);
}

TEST(DbSymbolTable, DimensionStyleCloneKeepsEveryVariable)
{
    AcDbDatabase db;
    AcDbDimStyleTable* table = nullptr;
    ASSERT_EQ(db.getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbDimStyleTableRecord();
    style->setName(L"QV_DIMSTYLE_LINE");
    AcCmColor byBlock;
    byBlock.setByBlock();
    style->setDimadec(3);
    style->setDimtdec(0);
    style->setDimazin(2);
    style->setDimtad(1);
    style->setDimtih(false);
    style->setDimtoh(false);
    style->setDimclrd(byBlock);
    style->setDimtxt(300.0);
    style->setDimasz(150.0 / std::sqrt(2.0));
    style->setDimgap(100.0);
    style->setDimblk(L"_ARCHTICK");
    style->setDimzin(12);
    style->setDimexe(250.0);
    AcDbObjectId styleId;
    ASSERT_EQ(table->add(styleId, style), Acad::eOk);

    std::unique_ptr<AcDbDimStyleTableRecord> copy(AcDbDimStyleTableRecord::cast(style->clone()));
    style->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->dimVars() == style->dimVars());
    EXPECT_EQ(copy->dimadec(), 3);
    EXPECT_DOUBLE_EQ(copy->dimasz(), 106.06601717798212);
    EXPECT_EQ(copy->dimblkName(), CString(L"_ARCHTICK"));
    EXPECT_FALSE(copy->dimtih());
    ASSERT_EQ(copy->setName(L"QV_DIMSTYLE"), Acad::eOk);
    AcCmColor red;
    red.setColorIndex(1);
    copy->setDimclrt(red);
    AcDbObjectId copyId;
    ASSERT_EQ(table->add(copyId, copy.get()), Acad::eOk);
    copy.release()->close();
    table->close();

    AcDbDimStyleTableRecord* original = nullptr;
    ASSERT_EQ(acdbOpenObject(original, styleId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(original->dimclrt().isByBlock());
    EXPECT_TRUE(original->dimblk().isNull()); // no such block in the drawing
    original->close();
}

TEST(DbDimVars, OverridesAreTheMarkedVariablesWithTheirGroupCodes)
{
    DimVarSet overrides;
    EXPECT_FALSE(overrides.anySet());
    const ResItem gap = ResItem::ofReal(147, 100.0);
    ASSERT_TRUE(overrides.setFromItem(gap));
    ASSERT_TRUE(overrides.setFromItem(ResItem::ofInt(78, 12)));
    EXPECT_FALSE(overrides.setFromItem(ResItem::ofInt(9999, 1)));
    EXPECT_FALSE(overrides.setFromItem(ResItem::ofInt(176, 999))); // not a colour index

    std::vector<int> codes;
    overrides.forEach(true, [&](DimVarSet::Var var) { codes.push_back(DimVarSet::dxfCode(var)); });
    std::sort(codes.begin(), codes.end());
    const std::vector<int> expected = {78, 147};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(overrides.dimgap, 100.0);
    EXPECT_EQ(overrides.dimzin, 12);
    EXPECT_EQ(overrides.item(DimVarSet::kDimgap, nullptr), gap);
    EXPECT_TRUE(overrides.dimclrd.isByBlock()); // colours default to by block
}

} // namespace
