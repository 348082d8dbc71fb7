#include "arx/ge/AcGeLine2d.h"
#include "arx/ge/AcGeLine3d.h"
#include "arx/ge/AcGeLineSeg2d.h"
#include "arx/ge/AcGeLineSeg3d.h"
#include "arx/ge/AcGeRay2d.h"
#include "arx/ge/AcGeRay3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Crossing2d {
    const char* name;
    std::shared_ptr<AcGeLinearEnt2d> a;
    std::shared_ptr<AcGeLinearEnt2d> b;
    bool crosses;
    AcGePoint2d at;
};

template <class T, class... Args>
std::shared_ptr<AcGeLinearEnt2d> make(Args... args)
{
    return std::make_shared<T>(args...);
}

} // namespace

TEST(AcGeLinearEnt2d, IntersectWithHonoursTheBoundsOfBothEntities)
{
    using P = AcGePoint2d;
    using V = AcGeVector2d;
    const Crossing2d cases[] = {
        {"segments crossing", make<AcGeLineSeg2d>(P(0, 0), P(10, 10)), make<AcGeLineSeg2d>(P(0, 10), P(10, 0)), true,
         P(5, 5)},
        {"segment ends short of the other", make<AcGeLineSeg2d>(P(0, 0), P(4, 4)),
         make<AcGeLineSeg2d>(P(0, 10), P(10, 0)), false, P()},
        {"segments touching at an end", make<AcGeLineSeg2d>(P(0, 0), P(5, 5)), make<AcGeLineSeg2d>(P(0, 10), P(10, 0)),
         true, P(5, 5)},
        {"ray ahead of its origin", make<AcGeRay2d>(P(0, 5), V(1, 0)), make<AcGeLineSeg2d>(P(3, 0), P(3, 10)), true,
         P(3, 5)},
        {"segment behind the ray", make<AcGeRay2d>(P(0, 5), V(1, 0)), make<AcGeLineSeg2d>(P(-3, 0), P(-3, 10)), false,
         P()},
        {"ray starting on the segment", make<AcGeRay2d>(P(3, 5), V(1, 0)), make<AcGeLineSeg2d>(P(3, 0), P(3, 10)), true,
         P(3, 5)},
        {"unbounded line beyond a segment's end", make<AcGeLine2d>(P(0, 0), V(0, 1)),
         make<AcGeLineSeg2d>(P(1, 1), P(5, 1)), false, P()},
        {"unbounded lines far out", make<AcGeLine2d>(P(0, 0), V(1, 0)), make<AcGeLine2d>(P(1e6, -1), P(1e6, 1)), true,
         P(1e6, 0)},
        {"parallel segments", make<AcGeLineSeg2d>(P(0, 0), P(10, 0)), make<AcGeLineSeg2d>(P(0, 1), P(10, 1)), false,
         P()},
        {"overlapping segments", make<AcGeLineSeg2d>(P(0, 0), P(10, 0)), make<AcGeLineSeg2d>(P(5, 0), P(15, 0)), false,
         P()},
        {"antiparallel ray", make<AcGeRay2d>(P(0, 0), V(-1, 0)), make<AcGeLine2d>(P(0, 2), V(1, 0)), false, P()},
        {"point-like segment on a line", make<AcGeLineSeg2d>(P(2, 0), P(2, 0)), make<AcGeLine2d>(P(0, 0), V(1, 0)),
         true, P(2, 0)},
        {"point-like segment off a line", make<AcGeLineSeg2d>(P(2, 1), P(2, 1)), make<AcGeLine2d>(P(0, 0), V(1, 0)),
         false, P()},
    };
    for (const Crossing2d& c : cases) {
        for (int order = 0; order < 2; ++order) {
            const AcGeLinearEnt2d& first = order == 0 ? *c.a : *c.b;
            const AcGeLinearEnt2d& second = order == 0 ? *c.b : *c.a;
            AcGePoint2d at(-99, -99);
            EXPECT_EQ(first.intersectWith(second, at), c.crosses) << c.name;
            const AcGePoint2d expected = c.crosses ? c.at : AcGePoint2d(-99, -99);
            EXPECT_TRUE(at.isEqualTo(expected, AcGeTol())) << c.name << ": " << at.x << "," << at.y;
        }
    }
}

TEST(AcGeLinearEnt2d, TypesAndCopies)
{
    const AcGeLineSeg2d seg(AcGePoint2d(1, 1), AcGePoint2d(4, 5));
    EXPECT_EQ(seg.type(), AcGe::kLineSeg2d);
    EXPECT_TRUE(seg.isKindOf(AcGe::kLinearEnt2d));
    EXPECT_TRUE(seg.isKindOf(AcGe::kCurve2d));
    EXPECT_FALSE(seg.isKindOf(AcGe::kRay2d));
    std::unique_ptr<AcGeCurve2d> copy(seg.copy());
    EXPECT_EQ(copy->type(), AcGe::kLineSeg2d);
    AcGePoint2d end;
    ASSERT_TRUE(copy->hasEndPoint(end));
    EXPECT_TRUE(end.isEqualTo(AcGePoint2d(4, 5)));
    EXPECT_DOUBLE_EQ(seg.length(), 5.0);
    EXPECT_TRUE(seg.direction().isEqualTo(AcGeVector2d(0.6, 0.8)));

    const AcGeRay2d ray(AcGePoint2d(0, 0), AcGeVector2d(2, 0));
    AcGePoint2d start;
    EXPECT_TRUE(ray.hasStartPoint(start));
    EXPECT_FALSE(ray.hasEndPoint(end));
    EXPECT_FALSE(AcGeLine2d().hasStartPoint(start));
}

TEST(AcGeLinearEnt2d, ClosestPointStaysOnTheEntity)
{
    const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
    EXPECT_TRUE(seg.closestPointTo(AcGePoint2d(4, 3)).isEqualTo(AcGePoint2d(4, 0)));
    EXPECT_TRUE(seg.closestPointTo(AcGePoint2d(-4, 3)).isEqualTo(AcGePoint2d(0, 0)));
    EXPECT_TRUE(seg.closestPointTo(AcGePoint2d(14, 3)).isEqualTo(AcGePoint2d(10, 0)));
    EXPECT_DOUBLE_EQ(seg.paramOf(AcGePoint2d(5, 0)), 0.5);
    const AcGeRay2d ray(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
    EXPECT_TRUE(ray.closestPointTo(AcGePoint2d(-4, 3)).isEqualTo(AcGePoint2d(0, 0)));
    EXPECT_TRUE(ray.isOn(AcGePoint2d(7, 0)));
    EXPECT_FALSE(ray.isOn(AcGePoint2d(-7, 0)));
}

TEST(AcGeLinearEnt3d, IntersectWithInSpace)
{
    using P = AcGePoint3d;
    AcGePoint3d at;
    // Lines crossing off the XY plane.
    EXPECT_TRUE(AcGeLine3d(P(0, 0, 5), P(1, 1, 5)).intersectWith(AcGeLine3d(P(0, 4, 5), P(4, 0, 5)), at));
    EXPECT_TRUE(at.isEqualTo(P(2, 2, 5), AcGeTol()));
    // Skew lines pass each other.
    EXPECT_FALSE(AcGeLine3d(P(0, 0, 0), P(1, 0, 0)).intersectWith(AcGeLine3d(P(0, 0, 1), P(0, 1, 1)), at));
    // Bounds count in space as in the plane.
    EXPECT_FALSE(
        AcGeLineSeg3d(P(0, 0, 0), P(1, 0, 0)).intersectWith(AcGeRay3d(P(5, -1, 0), AcGeVector3d(0, 1, 0)), at));
    EXPECT_TRUE(AcGeLineSeg3d(P(0, 0, 0), P(9, 0, 0)).intersectWith(AcGeRay3d(P(5, -1, 0), AcGeVector3d(0, 1, 0)), at));
    EXPECT_TRUE(at.isEqualTo(P(5, 0, 0)));
    EXPECT_FALSE(AcGeLine3d(P(0, 0, 0), P(1, 0, 0)).intersectWith(AcGeLine3d(P(0, 1, 0), P(1, 1, 0)), at));
}

TEST(AcGeLinearEnt3d, DefaultLineIsTheXAxis)
{
    const AcGeLine3d line;
    EXPECT_TRUE(line.pointOnLine().isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(line.direction().isEqualTo(AcGeVector3d::kXAxis));
    AcGeLine3d set;
    set.set(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 5, 0));
    EXPECT_TRUE(set.direction().isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(set.closestPointTo(AcGePoint3d(7, -3, 2)).isEqualTo(AcGePoint3d(1, -3, 0)));
    EXPECT_TRUE(set.isParallelTo(AcGeLine3d(AcGePoint3d(9, 9, 9), AcGeVector3d(0, -2, 0))));
}
