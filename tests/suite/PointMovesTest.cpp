// The points the dimension edits rely on: carried along a step, moved
// along or turned about a dimension, halfway along an arc, left of a border.

#include "arxbase/QvFunGeo.h"
#include "cadbase/GeBorder.h"
#include "vemo/QvFunEnt.h"

#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectNear(const AcGePoint3d& expected, const AcGePoint3d& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
    EXPECT_NEAR(expected.z, actual.z, 1e-9);
}

} // namespace

TEST(PointMoves, APointIsCarriedAlongTheStepAndLandsOnItsEndWhenItWasItsStart)
{
    const AcGePoint3d from(3000, 8000, 0), to(6000, 8000, 0), centre(0, 0, 0);
    expectNear(to, QvFun::ent::MovePoint(from, from, to, centre, 0));
    expectNear(AcGePoint3d(4000, 8000, 0), QvFun::ent::MovePoint(AcGePoint3d(1000, 8000, 0), from, to, centre, 0));
}

TEST(PointMoves, AnAngularStepTurnsThePointAboutTheCentreByTheAngleFromStartToEnd)
{
    const AcGePoint3d centre(100, 100, 0);
    const AcGePoint3d east(105, 100, 0), north(100, 107, 0); // at different radii
    // p at the start lands on the end itself.
    expectNear(north, QvFun::ent::MovePoint(east, east, north, centre, 1));
    // Elsewhere it keeps its distance from the centre: a quarter turn each way.
    expectNear(AcGePoint3d(100, 120, 3), QvFun::ent::MovePoint(AcGePoint3d(120, 100, 3), east, north, centre, 1));
    expectNear(AcGePoint3d(120, 100, 0), QvFun::ent::MovePoint(AcGePoint3d(100, 120, 0), north, east, centre, 1));
    // Three quarters counter-clockwise end where a quarter clockwise does.
    const AcGePoint3d south(100, 95, 0);
    expectNear(AcGePoint3d(100, 80, 0), QvFun::ent::MovePoint(AcGePoint3d(120, 100, 0), east, south, centre, 1));
}

TEST(PointMoves, AlongADimensionByItsDirectionOrAboutItsCentreByRadians)
{
    const AcGePoint3d a(0, 0, 0), b(0, 6000, 0), centre(100, 100, 0);
    expectNear(AcGePoint3d(0, 2400, 0), QvFun::ent::MovePoint(a, a, b, centre, 2400, 0));
    expectNear(AcGePoint3d(0, 5000, 0), QvFun::ent::MovePoint(b, a, b, centre, -1000, 0));
    expectNear(AcGePoint3d(5, 5, 0), QvFun::ent::MovePoint(AcGePoint3d(5, 5, 0), a, a, centre, 10, 0));
    expectNear(AcGePoint3d(100, 105, 0), QvFun::ent::MovePoint(AcGePoint3d(105, 100, 0), a, b, centre, kPi / 2, 1));
    expectNear(AcGePoint3d(95, 100, 0), QvFun::ent::MovePoint(AcGePoint3d(100, 95, 0), a, b, centre, -kPi / 2, 1));
}

TEST(PointMoves, TheArcMiddleRunsCounterClockwiseFromTheFirstPoint)
{
    AcGePoint3d middle;
    const AcGePoint3d centre(0, 0, 0);
    ASSERT_EQ(1, QvFun::geo::GetArcCent(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), centre, middle));
    expectNear(AcGePoint3d(10 * std::cos(kPi / 4), 10 * std::sin(kPi / 4), 0), middle);
    QvFun::geo::GetArcCent(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0), centre, middle); // three quarters
    expectNear(AcGePoint3d(-10 * std::cos(kPi / 4), -10 * std::sin(kPi / 4), 0), middle);
    QvFun::geo::GetArcCent(AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, 0), centre, middle);
    expectNear(AcGePoint3d(0, 10, 0), middle);
}

TEST(PointMoves, TheLeftVectorOfABorderIsItsStartTangentTurnedAQuarterCounterClockwise)
{
    const AcGeVector3d segment = CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0)).GetLeftVector();
    EXPECT_NEAR(segment.x, -1, 1e-12);
    EXPECT_NEAR(segment.y, 0, 1e-12);
    // A half circle counter-clockwise from (1,0) to (-1,0): at its start it heads up, left is -x.
    const AcGeVector3d arc = CGeBorder(AcGePoint3d(1, 0, 0), AcGePoint3d(-1, 0, 0), 1.0).GetLeftVector();
    EXPECT_NEAR(arc.x, -1, 1e-12);
    EXPECT_NEAR(arc.y, 0, 1e-12);
    const AcGeVector3d none = CGeBorder().GetLeftVector();
    EXPECT_EQ(none.length(), 0.0);
}
