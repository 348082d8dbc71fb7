#include "support/AppendEntity.h"
#include "support/IdArray.h"

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbIdMappingIter.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbTextStyleTable.h"
#include "arx/db/AcDbTextStyleTableRecord.h"
#include "arx/db/ResBuf.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Chain = std::unique_ptr<resbuf, int (*)(resbuf*)>;

// Adds a record to the table of the database, open for write by the table getter.
template <class Table, class Record>
AcDbObjectId addRecord(AcDbDatabase& db, Acad::ErrorStatus (AcDbDatabase::*table)(Table*&, AcDb::OpenMode),
                       Record* record, const wchar_t* name)
{
    Table* open = nullptr;
    EXPECT_EQ((db.*table)(open, AcDb::kForWrite), Acad::eOk);
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(open->add(id, record), Acad::eOk);
    record->close();
    open->close();
    return id;
}

AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name, int colour)
{
    auto* layer = new AcDbLayerTableRecord();
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colour));
    layer->setColor(color);
    return addRecord(db, &AcDbDatabase::getLayerTable, layer, name);
}

int layerColour(AcDbObjectId layer)
{
    AcDbLayerTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, layer, AcDb::kForRead), Acad::eOk);
    const int colour = record->color().colorIndex();
    record->close();
    return colour;
}

AcDbObjectId recordOf(AcDbObjectId table, const wchar_t* name)
{
    AcDbSymbolTable* open = nullptr;
    EXPECT_EQ(acdbOpenObject(open, table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    open->getAt(name, id);
    open->close();
    return id;
}

int entityCount(AcDbObjectId block)
{
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    record->newIterator(it);
    int count = 0;
    for (; !it->done(); it->step())
        ++count;
    delete it;
    record->close();
    return count;
}

AcDbIdPair pairOf(const AcDbIdMapping& mapping, AcDbObjectId key)
{
    AcDbIdPair pair(key, AcDbObjectId(), false);
    EXPECT_TRUE(mapping.compute(pair));
    return pair;
}

void registerApp(AcDbDatabase& db, const wchar_t* name)
{
    addRecord(db, &AcDbDatabase::getRegAppTable, new AcDbRegAppTableRecord(), name);
}

// A line on the layer with the application's data, naming a handle (1005) when one is given.
AcDbObjectId taggedLine(AcDbDatabase& db, const wchar_t* layer, const AcDbObjectId& named = AcDbObjectId())
{
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    const AcDbObjectId id = appendEntity(db.modelSpaceId(), line);
    EXPECT_EQ(line->setLayer(layer), Acad::eOk);
    const CString handle = named.isNull() ? CString(L"0") : named.handle().asText();
    Chain data(acutBuildList(AcDb::kDxfRegAppName, L"轴网", AcDb::kDxfXdAsciiString, L"A-1", AcDb::kDxfXdHandle,
                             handle.GetString(), 0),
               acutRelRb);
    EXPECT_EQ(line->setXData(data.get()), Acad::eOk);
    line->close();
    return id;
}

CString xdataHandle(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    Chain data(object->xData(L"轴网"), acutRelRb);
    object->close();
    for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == AcDb::kDxfXdHandle)
            return rb->resval.rstring;
    }
    return CString();
}

AcDbObjectId layerIdOf(AcDbObjectId entity)
{
    AcDbEntity* open = nullptr;
    EXPECT_EQ(acdbOpenObject(open, entity, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId layer = open->layerId();
    open->close();
    return layer;
}

class DbClone : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerApp(source, L"轴网");
        addLayer(source, L"QV_轴网", 3);
    }

    AcDbDatabase source;
};

TEST_F(DbClone, DeepCloneCopiesWithTheDataAndMapsEveryPrimary)
{
    const AcDbObjectId first = taggedLine(source, L"QV_轴网");
    const AcDbObjectId second = taggedLine(source, L"QV_轴网");
    AcDbIdMapping mapping;
    ASSERT_EQ(source.deepCloneObjects(idArray({first, second}), source.modelSpaceId(), mapping), Acad::eOk);

    AcDbDatabase* db = nullptr;
    EXPECT_EQ(mapping.destDb(db), Acad::eOk);
    EXPECT_EQ(db, &source);
    EXPECT_EQ(mapping.deepCloneContext(), AcDb::kDcObjects);
    int pairs = 0;
    AcDbIdPair pair;
    for (AcDbIdMappingIter it(mapping); !it.done(); it.next()) {
        ASSERT_TRUE(it.getMap(pair));
        EXPECT_TRUE(pair.isPrimary() && pair.isCloned());
        EXPECT_NE(pair.value(), pair.key());
        EXPECT_EQ(pair.value().database(), &source);
        EXPECT_EQ(layerIdOf(pair.value()), layerIdOf(pair.key())) << "the same database's layer";
        ++pairs;
    }
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(entityCount(source.modelSpaceId()), 4);
    EXPECT_EQ(xdataHandle(pairOf(mapping, first).value()), L"0") << "the data came along";

    AcDbObject* clone = nullptr;
    ASSERT_EQ(acdbOpenObject(clone, pairOf(mapping, first).value(), AcDb::kForRead), Acad::eOk)
        << "closed after the clone";
    clone->close();
}

TEST_F(DbClone, HandlesInTheDataFollowTheirTargetWhenItWasClonedToo)
{
    const AcDbObjectId target = taggedLine(source, L"QV_轴网");
    const AcDbObjectId outside = taggedLine(source, L"QV_轴网");
    const AcDbObjectId pointsIn = taggedLine(source, L"QV_轴网", target);
    const AcDbObjectId pointsOut = taggedLine(source, L"QV_轴网", outside);
    AcDbIdMapping mapping;
    ASSERT_EQ(source.deepCloneObjects(idArray({pointsIn, target, pointsOut}), source.modelSpaceId(), mapping),
              Acad::eOk);
    EXPECT_EQ(xdataHandle(pairOf(mapping, pointsIn).value()), pairOf(mapping, target).value().handle().asText());
    EXPECT_EQ(xdataHandle(pairOf(mapping, pointsOut).value()), outside.handle().asText()) << "not cloned: kept";

    AcDbDatabase floor;
    AcDbIdMapping wblock;
    ASSERT_EQ(source.wblockCloneObjects(idArray({target, pointsIn}), floor.modelSpaceId(), wblock, AcDb::kDrcIgnore),
              Acad::eOk);
    EXPECT_EQ(xdataHandle(pairOf(wblock, pointsIn).value()), pairOf(wblock, target).value().handle().asText())
        << "a target cloned after the object that names it";
}

TEST_F(DbClone, WblockBringsTheRecordsTheObjectsReferTo)
{
    auto* arrow = new AcDbBlockTableRecord();
    const AcDbObjectId arrowId = addRecord(source, &AcDbDatabase::getBlockTable, arrow, L"DimJJ_Arrow_Axis");
    auto* tick = new AcDbLine(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0));
    appendEntity(arrowId, tick);
    tick->close();
    auto* boxText = new AcDbTextStyleTableRecord();
    const AcDbObjectId textStyle = addRecord(source, &AcDbDatabase::getTextStyleTable, boxText, L"轴号");
    auto* style = new AcDbDimStyleTableRecord();
    style->setDimtxsty(textStyle);
    style->setDimblk(L"DimJJ_Arrow_Axis"); // by name, as the grid's styles name it
    const AcDbObjectId styleId = addRecord(source, &AcDbDatabase::getDimStyleTable, style, L"轴网标注");
    addLayer(source, L"QV_轴网dim", 5);
    auto* dimension = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), AcGePoint3d(0, -800, 0),
                                               nullptr, styleId);
    const AcDbObjectId dimensionId = appendEntity(source.modelSpaceId(), dimension);
    dimension->setLayer(L"QV_轴网dim");
    dimension->close();
    const AcDbObjectId line = taggedLine(source, L"QV_轴网");

    AcDbDatabase floor;
    AcDbIdMapping mapping;
    ASSERT_EQ(source.wblockCloneObjects(idArray({line, dimensionId}), floor.modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    EXPECT_EQ(mapping.deepCloneContext(), AcDb::kDcWblkObjects);
    EXPECT_EQ(mapping.duplicateRecordCloning(), AcDb::kDrcIgnore);
    EXPECT_EQ(entityCount(floor.modelSpaceId()), 2);

    const AcDbObjectId floorLayer = recordOf(floor.layerTableId(), L"QV_轴网");
    ASSERT_FALSE(floorLayer.isNull());
    EXPECT_EQ(layerIdOf(pairOf(mapping, line).value()), floorLayer);
    EXPECT_EQ(layerColour(floorLayer), 3);
    EXPECT_FALSE(recordOf(floor.regAppTableId(), L"轴网").isNull());
    EXPECT_EQ(xdataHandle(pairOf(mapping, line).value()), L"0");

    const AcDbObjectId floorStyle = recordOf(floor.dimStyleTableId(), L"轴网标注");
    ASSERT_FALSE(floorStyle.isNull());
    const AcDbIdPair stylePair = pairOf(mapping, styleId);
    EXPECT_TRUE(stylePair.isCloned() && !stylePair.isPrimary());
    EXPECT_EQ(stylePair.value(), floorStyle);
    AcDbAlignedDimension* copied = nullptr;
    ASSERT_EQ(acdbOpenObject(copied, pairOf(mapping, dimensionId).value(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copied->dimensionStyle(), floorStyle);
    EXPECT_EQ(copied->layerId(), recordOf(floor.layerTableId(), L"QV_轴网dim"));
    copied->close();

    AcDbDimStyleTableRecord* floorStyleRecord = nullptr;
    ASSERT_EQ(acdbOpenObject(floorStyleRecord, floorStyle, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(floorStyleRecord->dimtxsty(), recordOf(floor.textStyleTableId(), L"轴号"));
    floorStyleRecord->close();
    const AcDbObjectId floorArrow = recordOf(floor.blockTableId(), L"DimJJ_Arrow_Axis");
    ASSERT_FALSE(floorArrow.isNull()) << "an arrow block named by name comes along";
    EXPECT_EQ(entityCount(floorArrow), 1);
}

TEST_F(DbClone, ADuplicateRecordIsKeptOrReplacedAsTheRuleSays)
{
    const AcDbObjectId line = taggedLine(source, L"QV_轴网");
    struct Case {
        AcDb::DuplicateRecordCloning drc;
        int colour;
        bool cloned;
    };
    for (const Case& c : {Case{AcDb::kDrcIgnore, 1, false}, Case{AcDb::kDrcReplace, 3, true}}) {
        AcDbDatabase floor;
        const AcDbObjectId existing = addLayer(floor, L"QV_轴网", 1);
        AcDbIdMapping mapping;
        ASSERT_EQ(source.wblockCloneObjects(idArray({line}), floor.modelSpaceId(), mapping, c.drc), Acad::eOk);
        EXPECT_EQ(layerIdOf(pairOf(mapping, line).value()), existing) << c.drc;
        EXPECT_EQ(layerColour(existing), c.colour) << c.drc;
        EXPECT_EQ(pairOf(mapping, layerIdOf(line)).isCloned(), c.cloned) << c.drc;
    }
}

TEST_F(DbClone, CloneOperationsRefuseObjectsAndOwnersOfTheWrongDatabase)
{
    const AcDbObjectId line = taggedLine(source, L"QV_轴网");
    AcDbDatabase other;
    AcDbIdMapping mapping;
    EXPECT_EQ(source.deepCloneObjects(idArray({line}), other.modelSpaceId(), mapping), Acad::eWrongDatabase);
    EXPECT_EQ(other.deepCloneObjects(idArray({line}), other.modelSpaceId(), mapping), Acad::eWrongDatabase);
    EXPECT_EQ(source.wblockCloneObjects(idArray({line}), source.modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eWrongDatabase);
    EXPECT_EQ(source.deepCloneObjects(idArray({line}), AcDbObjectId(), mapping), Acad::eNullObjectId);
    EXPECT_EQ(entityCount(source.modelSpaceId()), 1);
    EXPECT_EQ(entityCount(other.modelSpaceId()), 0);
}

} // namespace
