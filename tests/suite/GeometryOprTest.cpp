// The suite's entity geometry: borders of axis entities, crossings, point order.

#include "ArxBaseTestFixture.h"

#include "cadbase/GeBorder.h"
#include "kernel/GeLineOpr.h"
#include "vemo/QVGeoOpr.h"
#include "vemo/QvFunEnt.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/ge/AcGe.h"

#include <cmath>

namespace {

class GeometryOprTest : public ArxBaseTest {
protected:
    AcDbObjectId Append(AcDbEntity* entity)
    {
        AcDbObjectId id;
        EXPECT_EQ(CGUtilDb::append(m_db, entity, id), 1);
        entity->close();
        return id;
    }
    AcDbObjectId LineId(double x1, double y1, double x2, double y2)
    {
        return Append(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
    }
};

TEST_F(GeometryOprTest, CreateBorderReadsLinesAndArcsOnly)
{
    const AcDbObjectId line = LineId(0, 0, 10, 0);
    const AcDbObjectId arc = Append(new AcDbArc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi / 2));
    const AcDbObjectId circle = Append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5.0));

    const CGeBorder segment = CGeLineOpr::Instance()->CreateBorder(line);
    ASSERT_FALSE(segment.IsNull());
    EXPECT_EQ(segment.IsArc(), 0);
    EXPECT_EQ(segment.GetAttachObj(), line);

    const CGeBorder quarter = CGeLineOpr::Instance()->CreateBorder(arc);
    ASSERT_EQ(quarter.IsArc(), 1);
    EXPECT_NEAR(quarter.GetBulge(), std::tan(kPi / 8), 1e-12);
    EXPECT_NEAR(quarter.GetPointBegin().x, 10.0, 1e-9);
    EXPECT_NEAR(quarter.GetPointEnd().y, 10.0, 1e-9);

    EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(circle).IsNull());
    EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(AcDbObjectId::kNull).IsNull());
    Erase(line);
    EXPECT_TRUE(CGeLineOpr::Instance()->CreateBorder(line).IsNull());
}

TEST_F(GeometryOprTest, BorderPairCrossingsRepeatWhereSeveralPairsMeet)
{
    // three lines through (5, 5): each pair reports it, with the direction of
    // the earlier border of the pair
    AcArray<CGeBorder> borders;
    borders.append(CGeBorder(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)));
    borders.append(CGeBorder(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 10, 0)));
    borders.append(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)));
    AcGePoint3dArray points;
    AcGeVector3dArray directions;
    EXPECT_EQ(CGeLineOpr::Instance()->GetBorderInsectPt(borders, points, directions, 1, 0), 3);
    ASSERT_EQ(directions.length(), 3);
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(5, 5, 0)));
    EXPECT_NEAR(directions[0].x, 1.0, 1e-12);
    EXPECT_NEAR(directions[2].y, 1.0, 1e-12);

    AcGePoint3dArray once;
    AcGeVector3dArray onceDirections;
    EXPECT_EQ(CGeLineOpr::Instance()->GetBorderInsectPt(borders, once, onceDirections, 1, 1), 1);

    // segments that stop short meet only as whole lines
    AcArray<CGeBorder> apart;
    apart.append(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    apart.append(CGeBorder(AcGePoint3d(5, 1, 0), AcGePoint3d(5, 2, 0)));
    AcGePoint3dArray none, extended;
    AcGeVector3dArray d1, d2;
    EXPECT_EQ(CGeLineOpr::Instance()->GetBorderInsectPt(apart, none, d1, 1, 0), 0);
    EXPECT_EQ(CGeLineOpr::Instance()->GetBorderInsectPt(apart, extended, d2, 0, 0), 1);
}

TEST(GeLineOprTest, RangesOverlapOrComeWithinTheTolerance)
{
    EXPECT_EQ(CGeLineOpr::IsRangeInsect(0, 10, 5, 20, 1, 1.0), 1);
    EXPECT_EQ(CGeLineOpr::IsRangeInsect(0, 10, 10.5, 20, 1, 1.0), 1);
    EXPECT_EQ(CGeLineOpr::IsRangeInsect(0, 10, 10.5, 20, 0, 1.0), 0);
    EXPECT_EQ(CGeLineOpr::IsRangeInsect(12, 20, 0, 10, 1, 1.0), 0);
}

TEST_F(GeometryOprTest, IntersectPointsOfOneLineWithOthersInListOrder)
{
    const AcDbObjectId axis = LineId(0, 0, 30, 0);
    const AcDbObjectId c = LineId(20, -5, 20, 5);
    const AcDbObjectId a = LineId(10, -5, 10, 5);
    const AcDbObjectId away = LineId(40, -5, 40, 5);
    const AcDbObjectId arc = Append(new AcDbArc(AcGePoint3d(15, 0, 0), 10.0, 0.0, kPi));

    AcGePoint3dArray points;
    points.append(AcGePoint3d(99, 99, 0)); // kept: crossings are appended
    ASSERT_EQ(CQVGeoOpr::Instance()->GetIntersectPoints(axis, idArray({axis, c, a, away, arc}), points), 1);
    // the half circle meets the axis at both of its ends
    ASSERT_EQ(points.length(), 5);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(20, 0, 0)));
    EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_NEAR(points[3].x + points[4].x, 30.0, 1e-9);

    Erase(axis);
    AcGePoint3dArray none;
    EXPECT_EQ(CQVGeoOpr::Instance()->GetIntersectPoints(axis, idArray({c}), none), 0);
}

TEST_F(GeometryOprTest, SortPointsAlongADirectionABorderAndACurve)
{
    const AcGePoint3d p1(1, 0, 0), p5(5, 0, 0), p9(9, 0, 0);
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : {p5, p9, p1})
        points.append(p);
    AcDbObjectIdArray ids = idArray({LineId(5, 0, 5, 1), LineId(9, 0, 9, 1), LineId(1, 0, 1, 1)});
    const AcDbObjectId idOf1 = ids[2];
    QvFun::ent::SortPoints(points, AcGeVector3d(-1, 0, 0), ids);
    EXPECT_TRUE(points[0].isEqualTo(p9));
    EXPECT_TRUE(points[2].isEqualTo(p1));
    EXPECT_EQ(ids[2], idOf1);

    // along the clockwise upper half from (-10, 0): left to right
    const CGeBorder half(AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0), -1.0);
    const double r = 10 / std::sqrt(2.0);
    AcGePoint3dArray onArc;
    for (const AcGePoint3d& p : {AcGePoint3d(r, r, 0), AcGePoint3d(-r, r, 0), AcGePoint3d(0, 10, 0)})
        onArc.append(p);
    QvFun::ent::SortPoints(onArc, half);
    EXPECT_NEAR(onArc[0].x, -r, 1e-9);
    EXPECT_NEAR(onArc[1].x, 0.0, 1e-9);

    AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi);
    QvFun::ent::SortPoints(onArc, &arc);
    EXPECT_NEAR(onArc[0].x, r, 1e-9);
    EXPECT_NEAR(onArc[2].x, -r, 1e-9);
}

TEST(QvFunEntTest, MoveSamePointsKeepsTheFirstOfCloseOnes)
{
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(5.0000000001, 0, 0),
                                 AcGePoint3d(0, 0, 1e-7), AcGePoint3d(0, 0, 2e-6)})
        points.append(p);
    QvFun::ent::MoveSamePoints(points, 1e-6);
    ASSERT_EQ(points.length(), 3);
    EXPECT_EQ(points[1].x, 5.0);
    EXPECT_EQ(points[2].z, 2e-6);
}

} // namespace
