#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AcGeVector3d, NormalizeLeavesAZeroVectorZero)
{
    AcGeVector3d zero;
    zero.normalize();
    EXPECT_EQ(zero.length(), 0.0);
    AcGeVector3d v(3, 4, 0);
    EXPECT_DOUBLE_EQ(v.normalize().length(), 1.0);
}

TEST(AcGeVector3d, AngleToWithAndWithoutReference)
{
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    const AcGeVector3d down(0, -1, 0);
    EXPECT_DOUBLE_EQ(x.angleTo(down), kPi / 2);
    EXPECT_DOUBLE_EQ(x.angleTo(down, AcGeVector3d::kZAxis), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(x.angleTo(x, AcGeVector3d::kZAxis), 0.0);
}

TEST(AcGeVector3d, PerpVectorFollowsTheArbitraryAxisRule)
{
    // Near the z axis the world y axis is crossed with the vector.
    EXPECT_TRUE(AcGeVector3d::kZAxis.perpVector().isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(AcGeVector3d::kXAxis.perpVector().isEqualTo(AcGeVector3d(0, 1, 0)));
}

TEST(AcGeMatrix3d, RotationAboutACentreAndInverse)
{
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0));
    const AcGePoint3d p = m * AcGePoint3d(2, 0, 0);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 1, 0), AcGeTol())) << p.x << "," << p.y;
    const AcGePoint3d back = m.inverse() * p;
    EXPECT_NEAR(back.x, 2.0, 1e-12);
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
    EXPECT_TRUE((mirror * AcGePoint3d(5, 2, 0)).isEqualTo(AcGePoint3d(-5, 2, 0)));
}
