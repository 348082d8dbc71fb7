#include "arx/ge/AcGeCircArc2d.h"
#include "arx/ge/AcGeCircArc3d.h"
#include "arx/ge/AcGeLine3d.h"
#include "arx/ge/AcGeLineSeg2d.h"
#include "arx/ge/AcGeRay2d.h"
#include "arx/ge/AcGeRay3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const AcGeTol kLoose = [] {
    AcGeTol tol;
    tol.setEqualPoint(1e-6);
    return tol;
}();

::testing::AssertionResult Near(const AcGePoint2d& a, const AcGePoint2d& b)
{
    if (a.isEqualTo(b, kLoose))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") != (" << b.x << ", " << b.y << ")";
}

::testing::AssertionResult Near(const AcGePoint3d& a, const AcGePoint3d& b)
{
    if (a.isEqualTo(b, kLoose))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

} // namespace

TEST(AcGeCircArc2d, RayCrossingsInTheRayDirection)
{
    // The upper half of the circle of radius 1000 about the origin.
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1000, 0, kPi);
    struct Case {
        const char* name;
        AcGeRay2d ray;
        int count;
        AcGePoint2d p1, p2;
    } cases[] = {
        {"from the centre",
         AcGeRay2d(AcGePoint2d(0, 0), AcGeVector2d(1, 1)),
         1,
         AcGePoint2d(1000 / std::sqrt(2.0), 1000 / std::sqrt(2.0)),
         {}},
        {"across, nearer first", AcGeRay2d(AcGePoint2d(2000, 600), AcGeVector2d(-1, 0)), 2, AcGePoint2d(800, 600),
         AcGePoint2d(-800, 600)},
        {"across the other way", AcGeRay2d(AcGePoint2d(-2000, 600), AcGeVector2d(1, 0)), 2, AcGePoint2d(-800, 600),
         AcGePoint2d(800, 600)},
        {"into the missing half", AcGeRay2d(AcGePoint2d(0, 0), AcGeVector2d(0, -1)), 0, {}, {}},
        {"pointing away", AcGeRay2d(AcGePoint2d(0, 2000), AcGeVector2d(0, 1)), 0, {}, {}},
        {"touching the top", AcGeRay2d(AcGePoint2d(-5000, 1000), AcGeVector2d(1, 0)), 1, AcGePoint2d(0, 1000), {}},
        {"through an end point", AcGeRay2d(AcGePoint2d(1000, -500), AcGeVector2d(0, 1)), 1, AcGePoint2d(1000, 0), {}},
        {"passing outside", AcGeRay2d(AcGePoint2d(-5000, 1001), AcGeVector2d(1, 0)), 0, {}, {}},
    };
    for (const Case& c : cases) {
        int count = -1;
        AcGePoint2d p1, p2;
        EXPECT_EQ(arc.intersectWith(c.ray, count, p1, p2), c.count > 0) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
        if (c.count > 0) {
            EXPECT_TRUE(Near(p1, c.p1)) << c.name;
        }
        if (c.count > 1) {
            EXPECT_TRUE(Near(p2, c.p2)) << c.name;
        }
    }
}

TEST(AcGeCircArc2d, SegmentShortOfTheArcMissesIt)
{
    const AcGeCircArc2d circle(AcGePoint2d(0, 0), 10);
    int count = -1;
    AcGePoint2d p1, p2;
    EXPECT_FALSE(circle.intersectWith(AcGeLineSeg2d(AcGePoint2d(-5, 0), AcGePoint2d(5, 0)), count, p1, p2));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(circle.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(0, 20)), count, p1, p2));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Near(p1, AcGePoint2d(0, 10)));
}

TEST(AcGeCircArc2d, BulgeAndThreePointArcs)
{
    // A quarter turn counter-clockwise about the origin.
    const AcGeCircArc2d ccw(AcGePoint2d(1000, 0), AcGePoint2d(0, 1000), std::tan(kPi / 8));
    EXPECT_TRUE(Near(ccw.center(), AcGePoint2d(0, 0)));
    EXPECT_NEAR(ccw.radius(), 1000, 1e-9);
    EXPECT_FALSE(ccw.isClockWise());
    EXPECT_TRUE(Near(ccw.startPoint(), AcGePoint2d(1000, 0)));
    EXPECT_TRUE(Near(ccw.endPoint(), AcGePoint2d(0, 1000)));
    EXPECT_TRUE(ccw.isOn(AcGePoint2d(1000 / std::sqrt(2.0), 1000 / std::sqrt(2.0)), kLoose));

    // The same chord turned clockwise bulges the other way.
    const AcGeCircArc2d cw(AcGePoint2d(1000, 0), AcGePoint2d(0, 1000), -std::tan(kPi / 8));
    EXPECT_TRUE(cw.isClockWise());
    EXPECT_TRUE(Near(cw.center(), AcGePoint2d(1000, 1000)));
    EXPECT_TRUE(Near(cw.startPoint(), AcGePoint2d(1000, 0)));
    EXPECT_TRUE(Near(cw.endPoint(), AcGePoint2d(0, 1000)));
    EXPECT_FALSE(cw.isOn(AcGePoint2d(1000 / std::sqrt(2.0), 1000 / std::sqrt(2.0)), kLoose));

    // Three-quarter turn: bulge tan(3pi/8).
    const AcGeCircArc2d big(AcGePoint2d(0, 1000), AcGePoint2d(1000, 0), std::tan(3 * kPi / 8));
    EXPECT_TRUE(Near(big.center(), AcGePoint2d(0, 0)));
    EXPECT_TRUE(big.isOn(AcGePoint2d(-1000, 0), kLoose));
    EXPECT_NEAR(big.endAng() - big.startAng(), 3 * kPi / 2, 1e-9);

    const AcGeCircArc2d three(AcGePoint2d(0, -5), AcGePoint2d(5, 0), AcGePoint2d(0, 5));
    EXPECT_TRUE(Near(three.center(), AcGePoint2d(0, 0)));
    EXPECT_TRUE(three.isOn(AcGePoint2d(5, 0), kLoose));
    EXPECT_FALSE(three.isOn(AcGePoint2d(-5, 0), kLoose));
    const AcGeCircArc2d backwards(AcGePoint2d(0, 5), AcGePoint2d(5, 0), AcGePoint2d(0, -5));
    EXPECT_TRUE(backwards.isClockWise());
    EXPECT_TRUE(backwards.isOn(AcGePoint2d(5, 0), kLoose));
    EXPECT_FALSE(backwards.isOn(AcGePoint2d(-5, 0), kLoose));

    // A straight chord is no arc.
    EXPECT_EQ(AcGeCircArc2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0).radius(), 0.0);
}

TEST(AcGeCircArc2d, ArcsCrossingArcs)
{
    const AcGeCircArc2d a(AcGePoint2d(0, 0), 5);
    int count = -1;
    AcGePoint2d p1, p2;
    EXPECT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(8, 0), 5), count, p1, p2));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(Near(p1, AcGePoint2d(4, -3)));
    EXPECT_TRUE(Near(p2, AcGePoint2d(4, 3)));
    // Only the upper crossing lies on an upper half arc.
    EXPECT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(8, 0), 5, 0, kPi), count, p1, p2));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Near(p1, AcGePoint2d(4, 3)));
    EXPECT_TRUE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(10, 0), 5), count, p1, p2));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Near(p1, AcGePoint2d(5, 0)));
    EXPECT_FALSE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(0, 0), 5), count, p1, p2));
    EXPECT_FALSE(a.intersectWith(AcGeCircArc2d(AcGePoint2d(1, 0), 1), count, p1, p2));
    EXPECT_EQ(count, 0);
}

TEST(AcGeCircArc2d, ParamAndClosestPoint)
{
    // From 300 to 30 degrees, across the zero angle.
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 10, 5 * kPi / 3, kPi / 6);
    EXPECT_NEAR(arc.endAng(), 2 * kPi + kPi / 6, 1e-12);
    EXPECT_NEAR(arc.paramOf(AcGePoint2d(10, 0)), 2 * kPi, 1e-12);
    EXPECT_NEAR(arc.paramOf(arc.startPoint()), 5 * kPi / 3, 1e-12);
    EXPECT_TRUE(Near(arc.closestPointTo(AcGePoint2d(20, 0)), AcGePoint2d(10, 0)));
    EXPECT_TRUE(Near(arc.closestPointTo(AcGePoint2d(0, 20)), arc.endPoint()));
    EXPECT_TRUE(Near(arc.closestPointTo(AcGePoint2d(0, -20)), arc.startPoint()));
    EXPECT_TRUE(Near(arc.closestPointTo(AcGePoint2d(0, 0)), arc.startPoint()));
    EXPECT_TRUE(arc.isInside(AcGePoint2d(-3, 3)));

    const AcGeCircArc2d cw(AcGePoint2d(0, 0), 10, 0, kPi / 2, AcGeVector2d::kXAxis, true);
    EXPECT_TRUE(Near(cw.endPoint(), AcGePoint2d(0, -10)));
    EXPECT_NEAR(cw.paramOf(AcGePoint2d(10 / std::sqrt(2.0), -10 / std::sqrt(2.0))), kPi / 4, 1e-12);
}

TEST(AcGeCircArc3d, RayFromTheCentreAndItsParameter)
{
    // The reference arc of an arc grid: normal z, reference x, 30 to 120 degrees.
    const AcGeVector3d normal = AcGeVector3d::kZAxis;
    const AcGeCircArc3d arc(AcGePoint3d(100, 100, 0), normal, normal.perpVector(), 5000, kPi / 6, 2 * kPi / 3);
    EXPECT_TRUE(arc.refVec().isEqualTo(AcGeVector3d::kXAxis));
    for (double degrees : {30.0, 45.0, 90.0, 120.0}) {
        const double angle = degrees * kPi / 180;
        const AcGeRay3d ray(arc.center(), AcGeVector3d(std::cos(angle), std::sin(angle), 0) * 3);
        int count = -1;
        AcGePoint3d p1, p2;
        ASSERT_TRUE(arc.intersectWith(ray, count, p1, p2)) << degrees;
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(Near(p1, arc.center() + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * 5000));
        EXPECT_NEAR(arc.paramOf(p1), angle, 1e-9) << degrees;
    }
    int count = -1;
    AcGePoint3d p1, p2;
    EXPECT_FALSE(arc.intersectWith(AcGeRay3d(arc.center(), AcGeVector3d(-1, 0, 0)), count, p1, p2));
    EXPECT_EQ(count, 0);
}

TEST(AcGeCircArc3d, LinesOffThePlane)
{
    const AcGeCircArc3d circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10);
    int count = -1;
    AcGePoint3d p1, p2;
    // Parallel to the plane above it.
    EXPECT_FALSE(circle.intersectWith(AcGeLine3d(AcGePoint3d(-20, 0, 1), AcGeVector3d(1, 0, 0)), count, p1, p2));
    // Piercing the plane on the circle, and inside it.
    EXPECT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(10, 0, 5), AcGeVector3d(0, 0, 1)), count, p1, p2));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Near(p1, AcGePoint3d(10, 0, 0)));
    EXPECT_FALSE(circle.intersectWith(AcGeLine3d(AcGePoint3d(3, 0, 5), AcGeVector3d(0, 0, 1)), count, p1, p2));
    // The closest point of a point above the plane lies on the circle.
    EXPECT_TRUE(Near(circle.closestPointTo(AcGePoint3d(0, 30, 7)), AcGePoint3d(0, 10, 0)));
}

TEST(AcGeCircArc3d, ArcsInOneAndInCrossingPlanes)
{
    const AcGeCircArc3d flat(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
    int count = -1;
    AcGePoint3d p1, p2;
    EXPECT_TRUE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(8, 0, 0), AcGeVector3d::kZAxis, 5), count, p1, p2));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(Near(p1, AcGePoint3d(4, -3, 0)));
    EXPECT_TRUE(Near(p2, AcGePoint3d(4, 3, 0)));
    // A circle standing in the XZ plane meets it at x = +-5.
    EXPECT_TRUE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, 5), count, p1, p2));
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(std::fabs(p1.x), 5, 1e-9);
    EXPECT_NEAR(p1.x, -p2.x, 1e-9);
    // Parallel planes apart, and concentric circles.
    EXPECT_FALSE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(8, 0, 1), AcGeVector3d::kZAxis, 5), count, p1, p2));
    EXPECT_FALSE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3), count, p1, p2));
}

TEST(AcGeCircArc3d, ThreePointArc)
{
    const AcGeCircArc3d arc(AcGePoint3d(10, 0, 3), AcGePoint3d(0, 10, 3), AcGePoint3d(-10, 0, 3));
    EXPECT_TRUE(Near(arc.center(), AcGePoint3d(0, 0, 3)));
    EXPECT_NEAR(arc.radius(), 10, 1e-12);
    EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-12);
    EXPECT_TRUE(arc.isOn(AcGePoint3d(0, 10, 3), kLoose));
    EXPECT_FALSE(arc.isOn(AcGePoint3d(0, -10, 3), kLoose));
    AcGePoint3d start;
    EXPECT_TRUE(arc.hasStartPoint(start));
    EXPECT_FALSE(AcGeCircArc3d().hasStartPoint(start));
}
