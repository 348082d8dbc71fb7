#include "cadbase/GeBorder.h"

#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const double kHalf = 1000.0 / std::sqrt(2.0);

void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(GeBorderMeasureTest, LengthMiddleAndDirection)
{
    const struct {
        const char* what;
        CGeBorder border;
        double length;
        AcGePoint3d middle;
        AcGeVector3d direction;
    } cases[] = {
        {"straight", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)), 1000.0, AcGePoint3d(500, 0, 0),
         AcGeVector3d(1, 0, 0)},
        {"sloped, in space", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 1200)), 1300.0,
         AcGePoint3d(150, 200, 600), AcGeVector3d(3, 4, 12) / 13.0},
        {"quarter, counter-clockwise", CGeBorder(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), std::tan(kPi / 8)),
         kPi * 500.0, AcGePoint3d(kHalf, kHalf, 0), AcGeVector3d(-1, 1, 0).normal()},
        {"quarter, clockwise", CGeBorder(AcGePoint3d(0, 1000, 0), AcGePoint3d(1000, 0, 0), -std::tan(kPi / 8)),
         kPi * 500.0, AcGePoint3d(kHalf, kHalf, 0), AcGeVector3d(1, -1, 0).normal()},
        {"three quarters", CGeBorder(AcGePoint3d(0, 1000, 0), AcGePoint3d(1000, 0, 0), std::tan(3 * kPi / 8)),
         kPi * 1500.0, AcGePoint3d(-kHalf, -kHalf, 0), AcGeVector3d(1, -1, 0).normal()},
        {"half circle", CGeBorder(AcGePoint3d(1000, 0, 0), AcGePoint3d(-1000, 0, 0), 1.0), kPi * 1000.0,
         AcGePoint3d(0, 1000, 0), AcGeVector3d(-1, 0, 0)},
        {"no length", CGeBorder(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0), 0.5), 0.0, AcGePoint3d(5, 5, 0),
         AcGeVector3d(1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.border.GetLength(), c.length, 1e-9);
        ExpectNear(c.border.GetPointLCent(), c.middle);
        EXPECT_TRUE(c.border.GetVectorLCent().isEqualTo(c.direction));
    }
    EXPECT_FALSE(cases[0].border.IsArc());
    EXPECT_TRUE(cases[2].border.IsArc());
}

TEST(GeBorderMeasureTest, PolylineHasTheTwoEndsAndTheBulge)
{
    const CGeBorder border(AcGePoint3d(1000, 0, 50), AcGePoint3d(0, 1000, 50), std::tan(kPi / 8));
    const std::unique_ptr<AcDbPolyline> poly(border.GetPoly());
    ASSERT_EQ(poly->numVerts(), 2u);
    AcGePoint3d start, end;
    poly->getPointAt(0, start);
    poly->getPointAt(1, end);
    EXPECT_EQ(start, border.GetPointBegin());
    EXPECT_EQ(end, border.GetPointEnd());
    double bulge = 0.0;
    poly->getBulgeAt(0, bulge);
    EXPECT_EQ(bulge, border.GetBulge());
    EXPECT_FALSE(poly->isClosed());
    double length = 0.0, endParam = 0.0;
    poly->getEndParam(endParam);
    poly->getDistAtParam(endParam, length);
    EXPECT_NEAR(length, border.GetLength(), 1e-9);
}

} // namespace
