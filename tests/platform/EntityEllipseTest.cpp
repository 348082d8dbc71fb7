// The ellipse: its points, box and transform, and its DXF record as the
// independent reader sees it and as it reads back.

#include "support/EzdxfReport.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEllipse.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void expectNear(const AcGePoint3d& expected, const AcGePoint3d& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
    EXPECT_NEAR(expected.z, actual.z, 1e-9);
}

} // namespace

TEST(EntityEllipse, PointsBoxAndTransform)
{
    AcDbEllipse ellipse(AcGePoint3d(10, 0, 5), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
    AcGePoint3d point;
    ASSERT_EQ(ellipse.getPointAtParam(kPi / 2, point), Acad::eOk);
    expectNear(AcGePoint3d(10, 2, 5), point);
    EXPECT_TRUE(ellipse.isClosed());
    AcDbExtents box;
    ASSERT_EQ(ellipse.getGeomExtents(box), Acad::eOk);
    expectNear(AcGePoint3d(6, -2, 5), box.minPoint());
    expectNear(AcGePoint3d(14, 2, 5), box.maxPoint());

    ASSERT_EQ(ellipse.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(10, 0, 0))),
              Acad::eOk);
    EXPECT_TRUE(ellipse.majorAxis().isEqualTo(AcGeVector3d(0, 4, 0)));
    EXPECT_EQ(ellipse.setCenter(AcGePoint3d(1, 2, 0)), Acad::eOk);
    expectNear(AcGePoint3d(1, 2, 0), ellipse.center());

    EXPECT_EQ(ellipse.set(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(0, 0, 3), 0.5), Acad::eInvalidInput);
    EXPECT_EQ(ellipse.set(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 1.5), Acad::eInvalidInput);

    AcDbEllipse half(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5, 0, kPi);
    ASSERT_EQ(half.getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(0, box.minPoint().y, 1e-9);
    EXPECT_NEAR(2, box.maxPoint().y, 1e-6);
}

TEST(EntityEllipse, TheRecordReadsBackAndTheReaderSeesIt)
{
    ScratchDir dir;
    const CString path = dir.file(L"ellipse.dxf");
    {
        AcDbDatabase db;
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* ellipse =
            new AcDbEllipse(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 6, 0), 0.25, 0.5, 2.5);
        ASSERT_EQ(space->appendAcDbEntity(ellipse), Acad::eOk);
        ellipse->close();
        space->close();
        ASSERT_EQ(db.dxfOut(path.GetString()), Acad::eOk);
    }
    const EzdxfReport report = EzdxfReport::Read(path);
    ASSERT_TRUE(report.loaded()) << report.error();
    EXPECT_TRUE(report.errors().empty());
    ASSERT_EQ(1, report.count("ELLIPSE"));
    const JsonValue& seen = report.modelSpace()[0];
    EXPECT_NEAR(6, seen["major_axis"][1].number(), 1e-12);
    EXPECT_NEAR(0.25, seen["ratio"].number(), 1e-12);
    EXPECT_NEAR(2.5, seen["end_param"].number(), 1e-12);

    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(path.GetString()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* raw = nullptr;
    ASSERT_EQ(space->newIterator(raw), Acad::eOk);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity), Acad::eOk);
    const AcDbEllipse* read = AcDbEllipse::cast(entity);
    ASSERT_NE(nullptr, read);
    expectNear(AcGePoint3d(3, 4, 0), read->center());
    EXPECT_NEAR(0.5, read->startAngle(), 1e-12);
    EXPECT_NEAR(0.25, read->radiusRatio(), 1e-12);
    entity->close();
    space->close();
}
