// Every entity kind written to a DXF file, seen by the independent reader,
// read back and written again.

#include "EntityTestSupport.h"

#include "support/EzdxfReport.h"
#include "support/ScopedWorkingDatabase.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbText.h"
#include "arx/ge/AcGe.h"

#include <cmath>
#include <fstream>
#include <sstream>

using namespace entity_test;

namespace {

std::string fileText(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const JsonValue* firstOfType(const EzdxfReport& report, const std::string& type, int skip = 0)
{
    const JsonValue& all = report.modelSpace();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]["type"].utf8() == type && skip-- == 0)
            return &all[i];
    return nullptr;
}

void expectPoint(const JsonValue& point, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(point[0].number(), x, 1e-9) << what;
    EXPECT_NEAR(point[1].number(), y, 1e-9) << what;
    EXPECT_NEAR(point[2].number(), z, 1e-9) << what;
}

class EntityDxfFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        arrowId = makeArrowBlock();
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        const auto add = [&](AcDbEntity* entity) {
            ASSERT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
            entity->close();
        };
        add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 500, 0)));
        add(new AcDbArc(AcGePoint3d(5, 3, 0), AcGeVector3d(0, 0, -1), 2, kPi / 6, kPi / 3));
        add(new AcDbCircle(AcGePoint3d(0, 1650, 0), AcGeVector3d::kZAxis, 500));
        auto* text = new AcDbText(AcGePoint3d(0, 1650, 0), L"轴1", AcDbObjectId::kNull, 500, 0.0);
        text->setColorIndex(7);
        text->setHorizontalMode(AcDb::kTextCenter);
        text->setVerticalMode(AcDb::kTextVertMid);
        text->setAlignmentPoint(AcGePoint3d(0, 1650, 0));
        add(text);
        auto* pline = new AcDbPolyline();
        pline->addVertexAt(0, AcGePoint2d(0, 0), 1.0, 0.0, 5.0);
        pline->addVertexAt(1, AcGePoint2d(10, 0), 0.5);
        pline->setClosed(true);
        add(pline);
        auto* insert = new AcDbBlockReference(AcGePoint3d(10, 10, 0), arrowId);
        insert->setRotation(kPi / 2);
        insert->setScaleFactors(AcGeScale3d(100, -100, 100));
        add(insert);
        auto* aligned =
            new AcDbAlignedDimension(AcGePoint3d(0, 500, 0), AcGePoint3d(6000, 500, 0), AcGePoint3d(0, 500, 0));
        aligned->setDimtxt(300.0);
        aligned->setDimblk(L"DimJJ_Arrow_Axis");
        add(aligned);
        add(new AcDb3PointAngularDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0),
                                           AcGePoint3d(1000, 0, 0)));
        space->close();
    }

    AcDbObjectId makeArrowBlock()
    {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"DimJJ_Arrow_Axis");
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, block), Acad::eOk);
        auto* tick = new AcDbPolyline();
        tick->addVertexAt(0, AcGePoint2d(-0.5, -0.5));
        tick->addVertexAt(1, AcGePoint2d(0.5, 0.5));
        tick->setConstantWidth(0.4);
        block->appendAcDbEntity(tick);
        tick->close();
        block->close();
        table->close();
        return id;
    }

    AcDbDatabase db;
    ScopedWorkingDatabase working{&db};
    AcDbObjectId arrowId;
    ScratchDir dir;
};

} // namespace

TEST_F(EntityDxfFile, TheReaderSeesEveryEntityAsWritten)
{
    const CString path = dir.file(L"entities.dxf");
    ASSERT_EQ(db.dxfOut(path.GetString()), Acad::eOk);
    const EzdxfReport report = EzdxfReport::Read(path);
    ASSERT_TRUE(report.loaded()) << report.error();
    EXPECT_TRUE(report.errors().empty()) << report.errors().front();
    EXPECT_TRUE(report.fixes().empty()) << report.fixes().front();

    const JsonValue* arc = firstOfType(report, "ARC");
    ASSERT_NE(arc, nullptr);
    expectPoint((*arc)["center"], -5, 3, 0, "arc centre in object coordinates");
    expectPoint((*arc)["extrusion"], 0, 0, -1, "arc normal");
    EXPECT_NEAR((*arc)["start_angle"].number(), 30.0, 1e-9);

    const JsonValue* text = firstOfType(report, "TEXT");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((*text)["text"].text(), L"轴1");
    EXPECT_EQ((*text)["halign"].integer(), 1);
    EXPECT_EQ((*text)["valign"].integer(), 2);
    expectPoint((*text)["align_point"], 0, 1650, 0, "text alignment point");
    EXPECT_EQ((*text)["color"].integer(), 7);

    const JsonValue* pline = firstOfType(report, "LWPOLYLINE");
    ASSERT_NE(pline, nullptr);
    EXPECT_TRUE((*pline)["closed"].boolean());
    const JsonValue& first = (*pline)["points"][0]; // x, y, start width, end width, bulge
    EXPECT_EQ(first[3].number(), 5.0);
    EXPECT_EQ(first[4].number(), 1.0);
    EXPECT_EQ((*pline)["points"][1][4].number(), 0.5);

    const JsonValue* insert = firstOfType(report, "INSERT");
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ((*insert)["name"].text(), L"DimJJ_Arrow_Axis");

    const JsonValue* aligned = firstOfType(report, "DIMENSION");
    const JsonValue* angular = firstOfType(report, "DIMENSION", 1);
    ASSERT_NE(aligned, nullptr);
    ASSERT_NE(angular, nullptr);
    EXPECT_EQ((*aligned)["dimtype"].integer() & 0x0F, 1);
    EXPECT_EQ((*angular)["dimtype"].integer() & 0x0F, 5);
    EXPECT_TRUE((*aligned)["block_found"].boolean());
    EXPECT_TRUE((*angular)["block_found"].boolean());
    EXPECT_NEAR((*aligned)["overrides"]["dimtxt"].number(), 300.0, 1e-9);
}

TEST_F(EntityDxfFile, ReadBackAndWrittenAgainItIsTheSameFile)
{
    const CString first = dir.file(L"first.dxf");
    const CString second = dir.file(L"second.dxf");
    ASSERT_EQ(db.dxfOut(first.GetString()), Acad::eOk);
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(first.GetString(), dir.file(L"in.log").GetString()), Acad::eOk)
        << fileText(dir.file(L"in.log"));
    ASSERT_EQ(back.dxfOut(second.GetString()), Acad::eOk);
    EXPECT_EQ(fileText(first), fileText(second));

    // The aligned dimension's override came back as an override.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    ASSERT_EQ(space->newIterator(it), Acad::eOk);
    int dimensions = 0;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(it->getEntity(entity), Acad::eOk);
        if (auto* dim = AcDbAlignedDimension::cast(entity)) {
            ++dimensions;
            EXPECT_TRUE(dim->dimVarOverrides().isSet(DimVarSet::kDimtxt));
            EXPECT_EQ(dim->dimtxt(), 300.0);
            EXPECT_TRUE(dim->xDataApps().isEmpty());
        }
        entity->close();
    }
    delete it;
    space->close();
    EXPECT_EQ(dimensions, 1);
}
