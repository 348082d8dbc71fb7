#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEllipse.h"
#include "arx/db/AcDbExtents.h"
#include "arx/ge/AcGe.h"
#include "arxbase/GUtilDb.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST(EntityEllipse, PointsExtentsAndTheNearestPoint)
{
    AcDbEllipse ellipse(AcGePoint3d(10, 20, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 4, 0), 0.5);
    EXPECT_TRUE(ellipse.isClosed());
    AcGePoint3d point;
    ASSERT_EQ(ellipse.getPointAtParam(kPi / 2, point), Acad::eOk);
    expectNear(point, AcGePoint3d(8, 20, 0)); // the minor axis: normal x major, half as long
    AcDbExtents extents;
    ASSERT_EQ(ellipse.getGeomExtents(extents), Acad::eOk);
    expectNear(extents.minPoint(), AcGePoint3d(8, 16, 0));
    expectNear(extents.maxPoint(), AcGePoint3d(12, 24, 0));
    AcGePoint3d nearest;
    ASSERT_EQ(ellipse.getClosestPointTo(AcGePoint3d(10, 30, 0), nearest), Acad::eOk);
    expectNear(nearest, AcGePoint3d(10, 24, 0), 1e-6); // a distance is flat about its minimum
    double area = 0.0;
    ASSERT_EQ(ellipse.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, kPi * 4 * 2, 1e-9);

    AcDbEllipse bad;
    EXPECT_EQ(bad.set(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, 3), 0.5), Acad::eInvalidInput);
    EXPECT_EQ(bad.set(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(3, 0, 0), 1.5), Acad::eInvalidInput);
}

TEST(EntityEllipse, AnArcOfAnEllipseKeepsItsParametersThroughADxfFile)
{
    ScratchDir dir;
    AcDbObjectId id;
    {
        AcDbDatabase db;
        auto* arc = new AcDbEllipse(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(6, 0, 0), 0.25, 0.5, 2.0);
        ASSERT_EQ(CGUtilDb::append(&db, arc, id), 1);
        EXPECT_FALSE(arc->isClosed());
        arc->close();
        ASSERT_EQ(db.dxfOut(dir.file(L"ellipse.dxf").GetString()), Acad::eOk);
    }
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(dir.file(L"ellipse.dxf").GetString()), Acad::eOk);
    AcDbObjectId read;
    ASSERT_EQ(back.getAcDbObjectId(read, false, id.handle()), Acad::eOk);
    AcDbEllipse* ellipse = nullptr;
    ASSERT_EQ(acdbOpenObject(ellipse, read, AcDb::kForRead), Acad::eOk);
    double start = 0.0, end = 0.0;
    ellipse->getStartParam(start);
    ellipse->getEndParam(end);
    EXPECT_NEAR(start, 0.5, 1e-12);
    EXPECT_NEAR(end, 2.0, 1e-12);
    EXPECT_NEAR(ellipse->radiusRatio(), 0.25, 1e-12);
    expectNear(ellipse->center(), AcGePoint3d(1, 2, 0));
    EXPECT_NEAR(ellipse->majorAxis().x, 6.0, 1e-12);
    ellipse->close();
}
