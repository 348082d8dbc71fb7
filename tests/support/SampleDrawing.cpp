#include "SampleDrawing.h"

#include "TestMarker.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbText.h"
#include "arx/db/AcDbXrecord.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

AcDbObjectId SampleDrawing::AddLayer(AcDbDatabase* db, const wchar_t* name, int colorIndex)
{
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    layer->setColor(color);
    layer->setLinetypeObjectId(db->continuousLinetype());
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
    table->close();
    return id;
}

void SampleDrawing::AddRegApp(AcDbDatabase* db, const wchar_t* name)
{
    AcDbRegAppTable* table = nullptr;
    EXPECT_EQ(db->getRegAppTable(table, AcDb::kForWrite), Acad::eOk);
    auto* app = new AcDbRegAppTableRecord();
    app->setName(name);
    EXPECT_EQ(table->add(app), Acad::eOk);
    app->close();
    table->close();
}

AcDbObjectId SampleDrawing::AddBlock(AcDbDatabase* db, const wchar_t* name)
{
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, block), Acad::eOk);
    block->close();
    table->close();
    return id;
}

AcDbObjectId SampleDrawing::Append(AcDbDatabase* db, AcDbEntity* entity, const wchar_t* layer, AcDbObjectId block)
{
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, block.isNull() ? db->modelSpaceId() : block, AcDb::kForWrite), Acad::eOk);
    entity->setDatabaseDefaults(db);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
}

void SampleDrawing::SetXData(AcDbObjectId id, resbuf* chain)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(object->setXData(chain), Acad::eOk);
    object->close();
    acutRelRb(chain);
}

void SampleDrawing::AddXrecord(AcDbObjectId id, const wchar_t* key, resbuf* chain)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->createExtensionDictionary();
    const AcDbObjectId dictId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    EXPECT_EQ(record->setFromRbChain(chain), Acad::eOk);
    AcDbObjectId recordId;
    EXPECT_EQ(dict->setAt(key, record, recordId), Acad::eOk);
    record->close();
    dict->close();
    acutRelRb(chain);
}

resbuf* SampleDrawing::LineTag()
{
    const ads_point where = {1.0, 2.0, 3.0};
    return acutBuildList(1001, L"QV_TEST", 1070, 1, 1000, L"APPTYPE_AXIS", 1000, L"轴号 A^1", 1003, L"QV_轴网", 1040,
                         2.5, 1071, 123456, 1010, where, 1002, L"{", 1000, L"内", 1002, L"}", 1004, 3, "\x01\xAB\xFF",
                         0);
}

namespace {

void makeArrowBlocks(AcDbDatabase* db)
{
    const AcDbObjectId tick = SampleDrawing::AddBlock(db, L"_ARCHTICK");
    SampleDrawing::Append(db, new AcDbLine(AcGePoint3d(-0.5, -0.5, 0), AcGePoint3d(0.5, 0.5, 0)), L"0", tick);
    const AcDbObjectId block = SampleDrawing::AddBlock(db, L"BLK");
    SampleDrawing::Append(db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 50), L"0", block);
}

AcDbObjectId addDimStyle(AcDbDatabase* db)
{
    AcDbDimStyleTable* table = nullptr;
    EXPECT_EQ(db->getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbDimStyleTableRecord();
    style->setName(L"QV_DIMSTYLE");
    style->setDimtxt(250);
    style->setDimasz(100);
    style->setDimdec(0);
    style->setDimtad(1);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, style), Acad::eOk);
    style->close();
    table->close();
    return id;
}

AcDbObjectId addPolyline(AcDbDatabase* db)
{
    auto* pline = new AcDbPolyline();
    pline->addVertexAt(0, AcGePoint2d(0, 1000), 0.0, 10.0, 20.0);
    pline->addVertexAt(1, AcGePoint2d(1000, 1000), 1.0);
    pline->addVertexAt(2, AcGePoint2d(1000, 2000), -0.5);
    pline->setClosed(true);
    return SampleDrawing::Append(db, pline, L"QV_轴网");
}

AcDbObjectId addAligned(AcDbDatabase* db, AcDbObjectId style)
{
    auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, -800, 0),
                                         nullptr, style);
    dim->setDimasz(150);
    dim->setDimgap(80);
    AcCmColor red;
    red.setColorIndex(1);
    dim->setDimclrd(red);
    dim->setDimblk(L"_ARCHTICK");
    return SampleDrawing::Append(db, dim, L"QV_轴网dim");
}

AcDbObjectId addText(AcDbDatabase* db)
{
    auto* text = new AcDbText(AcGePoint3d(100, 200, 0), L"轴网 1^\"2\"\n下", db->textstyle(), 300.0, 0.5);
    text->setHorizontalMode(AcDb::kTextCenter);
    text->setAlignmentPoint(AcGePoint3d(150, 250, 0));
    return SampleDrawing::Append(db, text, L"QV_轴网dim");
}

void addProjectDictionary(AcDbDatabase* db)
{
    AcDbDictionary* root = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(root, AcDb::kForWrite), Acad::eOk);
    auto* project = new AcDbDictionary();
    AcDbObjectId projectId;
    EXPECT_EQ(root->setAt(L"QV_PROJECT", project, projectId), Acad::eOk);
    auto* info = new AcDbXrecord();
    resbuf* chain = acutBuildList(1, L"项目", 70, 3, 40, 0.1, 0);
    info->setFromRbChain(chain);
    acutRelRb(chain);
    AcDbObjectId infoId;
    EXPECT_EQ(project->setAt(L"INFO", info, infoId), Acad::eOk);
    info->close();
    project->close();
    root->close();
}

void lockLayer(AcDbObjectId id)
{
    AcDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(acdbOpenObject(layer, id, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(true);
    layer->close();
}

} // namespace

SampleDrawing::Ids SampleDrawing::Build(AcDbDatabase* db)
{
    Ids ids;
    const AcDbObjectId axis = AddLayer(db, L"QV_轴网", 1);
    const AcDbObjectId dims = AddLayer(db, L"QV_轴网dim", 3);
    AddLayer(db, L"冻结", 5);
    for (const wchar_t* app : {L"QV_TEST", L"轴网APP", L"OTHER"})
        AddRegApp(db, app);
    makeArrowBlocks(db);
    const AcDbObjectId style = addDimStyle(db);

    ids.line = Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)), L"QV_轴网");
    SetXData(ids.line, LineTag());
    SetXData(ids.line, acutBuildList(1001, L"轴网APP", 1000, L"二", 0));
    AddXrecord(ids.line, L"VERSION", acutBuildList(90, 1, 0));
    AddXrecord(ids.line, L"AXISNUM", acutBuildList(90, 1537, 1000, L"1", 1000, L"①", 0));
    ids.arc = Append(db, new AcDbArc(AcGePoint3d(0, 0, 0), 3000, 0.0, kPi / 3), L"QV_轴网");
    Append(db, new AcDbCircle(AcGePoint3d(0, 1650, 0), AcGeVector3d::kZAxis, 500), L"QV_轴网dim");
    ids.text = addText(db);
    ids.polyline = addPolyline(db);
    ids.aligned = addAligned(db, style);
    SetXData(ids.aligned, acutBuildList(1001, L"QV_TEST", 1000, L"dim", 0));
    ids.angular = Append(db,
                         new AcDb3PointAngularDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0),
                                                        AcGePoint3d(0, 1000, 0), AcGePoint3d(1500, 0, 0)),
                         L"QV_轴网dim");
    ids.block = AddBlock(db, L"BLK2");
    Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), L"0", ids.block);
    ids.insert = Append(db, new AcDbBlockReference(AcGePoint3d(500, 500, 0), ids.block), L"0");
    ids.marker = Append(db, new TestMarker(AcGePoint3d(7, 8, 9), 2.5, L"标记"), L"QV_轴网");
    SetXData(ids.marker, acutBuildList(1001, L"OTHER", 1070, 7, 0));
    ids.erased = Append(db, new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)), L"QV_轴网");
    AcDbObject* erased = nullptr;
    EXPECT_EQ(acdbOpenObject(erased, ids.erased, AcDb::kForWrite), Acad::eOk);
    erased->erase();
    erased->close();
    addProjectDictionary(db);
    lockLayer(dims);
    db->setClayer(axis);
    return ids;
}
