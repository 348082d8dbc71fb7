#include "cadbase/GeBorder.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeCircArc2d.h"
#include "arx/ge/AcGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kEps = 1e-9;

void ExpectPoint(const AcGePoint3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, kEps);
    EXPECT_NEAR(actual.y, y, kEps);
}

// The upper half of the circle of radius 10 about the origin, run
// counterclockwise from (10, 0) to (-10, 0), and the same half run clockwise.
CGeBorder UpperHalf() { return CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(-10, 0, 0), 1.0); }
CGeBorder UpperHalfClockwise() { return CGeBorder(AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0), -1.0); }

TEST(GeBorderTest, DefaultBorderIsNullAndAnswersNothing)
{
    const CGeBorder border;
    EXPECT_TRUE(border.IsNull());
    EXPECT_EQ(border.IsArc(), 0);
    EXPECT_EQ(border.CreateCurve(), nullptr);
    EXPECT_EQ(border.CreateGeCurve2D(), nullptr);
    AcGePoint3d a, b;
    int count = 7;
    EXPECT_EQ(border.IntersectWith(UpperHalf(), count, a, b, 1.0), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(border.GetGeomExtents(a, b, 0.0), 0);
    EXPECT_EQ(border.IsPtOn(AcGePoint3d::kOrigin, 1.0), 0);
}

TEST(GeBorderTest, ArcFromBulgeHasItsCentreAndRadius)
{
    const struct {
        CGeBorder border;
        double cx, cy, radius;
    } cases[] = {
        {UpperHalf(), 0, 0, 10},
        {UpperHalfClockwise(), 0, 0, 10},
        // a quarter counterclockwise from (10, 0) to (0, 10)
        {CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), std::tan(kPi / 8)), 0, 0, 10},
        // the same chord, the quarter bulging the other way
        {CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), -std::tan(kPi / 8)), 10, 10, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.border.IsArc(), 1);
        ExpectPoint(c.border.GetCenter(), c.cx, c.cy);
        EXPECT_NEAR(c.border.GetRadius(), c.radius, kEps);
    }
}

TEST(GeBorderTest, ParamClosestPointTangentAndSideFollowTheDirectionOfTravel)
{
    const CGeBorder line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_NEAR(line.GetParamOf(AcGePoint3d(4, 3, 0)), 4.0, kEps);
    ExpectPoint(line.GetClosestPoint(AcGePoint3d(14, 3, 0), 0), 10, 0);
    ExpectPoint(line.GetClosestPoint(AcGePoint3d(14, 3, 0), 1), 14, 0);
    EXPECT_EQ(line.IsLeft(AcGePoint3d(5, 1, 0)), 1);
    EXPECT_EQ(line.IsLeft(AcGePoint3d(5, -1, 0)), 0);

    const CGeBorder ccw = UpperHalf();
    EXPECT_NEAR(ccw.GetParamOf(AcGePoint3d(0, 20, 0)), kPi / 2, kEps);
    ExpectPoint(ccw.GetClosestPoint(AcGePoint3d(0, 20, 0), 0), 0, 10);
    // below the half circle the foot is the nearer end, or on the full circle
    ExpectPoint(ccw.GetClosestPoint(AcGePoint3d(9, -3, 0), 0), 10, 0);
    ExpectPoint(ccw.GetClosestPoint(AcGePoint3d(0, -20, 0), 1), 0, -10);
    const AcGeVector3d up = ccw.GetTanVct(AcGePoint3d(10, 0, 0));
    EXPECT_NEAR(up.y, 1.0, kEps);
    EXPECT_EQ(ccw.IsLeft(AcGePoint3d(0, 5, 0)), 1); // inside a counterclockwise arc

    const CGeBorder cw = UpperHalfClockwise();
    EXPECT_NEAR(cw.GetParamOf(AcGePoint3d(-10, 0.0001, 0)), 0.0, 1e-4);
    EXPECT_NEAR(cw.GetParamOf(AcGePoint3d(10, 0, 0)), kPi, kEps);
    EXPECT_NEAR(cw.GetTanVct(AcGePoint3d(0, 10, 0)).x, 1.0, kEps);
    EXPECT_EQ(cw.IsLeft(AcGePoint3d(0, 5, 0)), 0);
    EXPECT_EQ(cw.IsPtOn(AcGePoint3d(0, 10.5, 0), 1.0), 1);
    EXPECT_EQ(cw.IsPtOn(AcGePoint3d(0, -10, 0), 1.0), 0);
}

TEST(GeBorderTest, ExtentsOfAnArcTakeTheExtremesItPasses)
{
    AcGePoint3d low, high;
    ASSERT_EQ(UpperHalf().GetGeomExtents(low, high, 0.5), 1);
    ExpectPoint(low, -10.5, -0.5);
    ExpectPoint(high, 10.5, 10.5);
    const AcDbExtents quarter =
        CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), std::tan(kPi / 8)).getGeomExtents();
    ExpectPoint(quarter.minPoint(), 0, 0);
    ExpectPoint(quarter.maxPoint(), 10, 10);
}

TEST(GeBorderTest, ResignInTrackKeepsThePieceOnTheSameCurve)
{
    CGeBorder line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    ASSERT_EQ(line.ResignInTrack(AcGePoint3d(7, 2, 0), AcGePoint3d(3, -2, 0)), 1);
    ExpectPoint(line.GetPointBegin(), 7, 0);
    ExpectPoint(line.GetPointEnd(), 3, 0);

    const double r = 10 / std::sqrt(2.0);
    CGeBorder forward = UpperHalf();
    ASSERT_EQ(forward.ResignInTrack(AcGePoint3d(r, r, 0), AcGePoint3d(-r, r, 0)), 1);
    EXPECT_NEAR(forward.GetBulge(), std::tan(kPi / 8), kEps);
    ExpectPoint(forward.GetCenter(), 0, 0);

    // cut backwards: the piece turns clockwise over the same quarter
    CGeBorder backward = UpperHalf();
    ASSERT_EQ(backward.ResignInTrack(AcGePoint3d(-r, r, 0), AcGePoint3d(r, r, 0)), 1);
    EXPECT_NEAR(backward.GetBulge(), -std::tan(kPi / 8), kEps);
    ExpectPoint(backward.GetCenter(), 0, 0);
    EXPECT_EQ(backward.IsPtOn(AcGePoint3d(0, 10, 0), 1e-6), 1);

    CGeBorder same = UpperHalf();
    EXPECT_EQ(same.ResignInTrack(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 11, 0)), 0);
    EXPECT_NEAR(same.GetBulge(), 1.0, kEps);
}

TEST(GeBorderTest, CreatedCurvesRunLikeTheBorder)
{
    std::unique_ptr<AcDbCurve> line(CGeBorder(AcGePoint3d(1, 2, 0), AcGePoint3d(5, 2, 0)).CreateCurve());
    ASSERT_TRUE(AcDbLine::cast(line.get()) != nullptr);
    ExpectPoint(AcDbLine::cast(line.get())->endPoint(), 5, 2);

    for (const CGeBorder& border : {UpperHalf(), UpperHalfClockwise()}) {
        std::unique_ptr<AcDbCurve> curve(border.CreateCurve());
        const AcDbArc* arc = AcDbArc::cast(curve.get());
        ASSERT_TRUE(arc != nullptr);
        EXPECT_NEAR(arc->radius(), 10.0, kEps);
        EXPECT_NEAR(arc->startAngle(), 0.0, kEps);
        EXPECT_NEAR(arc->endAngle(), kPi, kEps);
    }
    std::unique_ptr<AcGeCurve2d> ge(UpperHalfClockwise().CreateGeCurve2D());
    const auto* arc2d = dynamic_cast<const AcGeCircArc2d*>(ge.get());
    ASSERT_TRUE(arc2d != nullptr);
    EXPECT_TRUE(arc2d->isClockWise());
    EXPECT_NEAR(arc2d->radius(), 10.0, kEps);
}

TEST(GeBorderTest, HorizontalVerticalAndBorderCrossings)
{
    AcGePoint3d a, b;
    const CGeBorder half = UpperHalf();
    EXPECT_EQ(half.GetHorizonPt(AcGePoint3d(0, 6, 0), a, b), 2);
    EXPECT_NEAR(std::fabs(a.x), 8.0, kEps);
    EXPECT_NEAR(a.x + b.x, 0.0, kEps);
    EXPECT_EQ(half.GetHorizonPt(AcGePoint3d(0, -6, 0), a, b), 0);
    EXPECT_EQ(half.GetVertPt(AcGePoint3d(6, -100, 0), a, b), 1);
    ExpectPoint(a, 6, 8);

    const CGeBorder line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(line.GetVertPt(AcGePoint3d(4, 50, 0), a, b), 1);
    ExpectPoint(a, 4, 0);
    EXPECT_EQ(line.GetHorizonPt(AcGePoint3d(4, 50, 0), a, b), 0);

    const struct {
        CGeBorder other;
        double tol;
        int count;
    } cases[] = {
        {CGeBorder(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)), 1e-9, 1},
        // falls short by 0.5: counts only within the wider tolerance
        {CGeBorder(AcGePoint3d(5, 0.5, 0), AcGePoint3d(5, 5, 0)), 1e-9, 0},
        {CGeBorder(AcGePoint3d(5, 0.5, 0), AcGePoint3d(5, 5, 0)), 1.0, 1},
        {CGeBorder(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0)), 1e-9, 0},
        {CGeBorder(AcGePoint3d(-20, 6, 0), AcGePoint3d(20, 6, 0)), 1e-9, 2},
    };
    for (const auto& c : cases) {
        const CGeBorder& mine = c.count == 2 ? half : line;
        int count = -1;
        EXPECT_EQ(mine.IntersectWith(c.other, count, a, b, c.tol), 1);
        EXPECT_EQ(count, c.count);
    }
}

} // namespace
