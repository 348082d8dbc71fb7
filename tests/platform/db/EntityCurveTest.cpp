#include "EntityTestSupport.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbText.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace entity_test;

namespace {

const double kDeg = kPi / 180.0;

const AcGeMatrix3d kMirrorInY = [] {
    AcGeMatrix3d m;
    m.setToMirroring(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
    return m;
}();

} // namespace

TEST(EntityLine, CurveProtocolAlongTheLine)
{
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0));
    double end = 0.0;
    ASSERT_EQ(line.getEndParam(end), Acad::eOk);
    EXPECT_DOUBLE_EQ(end, 50.0);
    AcGePoint3d at;
    ASSERT_EQ(line.getPointAtParam(25.0, at), Acad::eOk);
    EXPECT_TRUE(Near(at, AcGePoint3d(15, 20, 0)));
    double param = 0.0;
    EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(3, 4, 0), param), Acad::eOk);
    EXPECT_DOUBLE_EQ(param, 5.0);
    EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(4, 3, 0), param), Acad::eInvalidInput);
    EXPECT_EQ(line.getPointAtParam(51.0, at), Acad::eInvalidInput);
    EXPECT_EQ(line.getClosestPointTo(AcGePoint3d(60, 80, 0), at), Acad::eOk);
    EXPECT_TRUE(Near(at, AcGePoint3d(30, 40, 0)));
    EXPECT_EQ(line.getClosestPointTo(AcGePoint3d(60, 80, 0), at, true), Acad::eOk);
    EXPECT_TRUE(Near(at, AcGePoint3d(60, 80, 0)));
}

TEST(EntityLine, TransformAndExtents)
{
    AcDbLine line(AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 2000, 0));
    ASSERT_EQ(line.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    EXPECT_TRUE(Near(line.startPoint(), AcGePoint3d(0, 1000, 0)));
    EXPECT_TRUE(Near(line.endPoint(), AcGePoint3d(-2000, 1000, 0)));
    AcDbExtents box;
    ASSERT_EQ(line.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(SameBox(box, AcGePoint3d(-2000, 1000, 0), AcGePoint3d(0, 1000, 0)));
}

TEST(EntityLine, FilesItsPointsUnderItsSubclass)
{
    AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    const auto groups = subclassGroups(dxfGroups(line), L"AcDbLine");
    ASSERT_EQ(codesOf(groups), (std::vector<int>{10, 11}));
    EXPECT_TRUE(Near(groups[0].point, AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(Near(groups[1].point, AcGePoint3d(4, 5, 6)));

    line.setThickness(2.5);
    line.setNormal(AcGeVector3d(0, 0, -1));
    EXPECT_EQ(codesOf(subclassGroups(dxfGroups(line), L"AcDbLine")), (std::vector<int>{39, 10, 11, 210}));
    for (const auto& copy : {dxfCopy(line), dwgCopy(line)}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(Near(copy->startPoint(), line.startPoint()));
        EXPECT_TRUE(Near(copy->endPoint(), line.endPoint()));
        EXPECT_EQ(copy->thickness(), 2.5);
        EXPECT_TRUE(copy->normal().isEqualTo(AcGeVector3d(0, 0, -1)));
    }
}

TEST(EntityLine, DxfStopsAtAGroupItDoesNotKnow)
{
    AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    AcDbMemoryDxfFiler filer;
    line.dxfOutFields(&filer);
    filer.items().push_back(ResItem::ofReal(40, 1.0));
    filer.items().push_back(ResItem::ofString(1001, L"APP"));
    filer.rewind();
    AcDbLine copy;
    EXPECT_EQ(copy.dxfInFields(&filer), Acad::eOk);
    // The unknown group is left for the reader of the record, which refuses it.
    ResItem next;
    ASSERT_EQ(filer.readItem(next), Acad::eOk);
    EXPECT_EQ(next.code, 40);
}

TEST(EntityArc, AnglesAreKeptInOneTurn)
{
    struct Case {
        double start, end;
        double keptStart, keptEnd, total;
    } cases[] = {
        {0, kPi / 2, 0, kPi / 2, kPi / 2},
        {-kPi / 2, kPi / 2, 3 * kPi / 2, kPi / 2, kPi},
        {350 * kDeg, 10 * kDeg, 350 * kDeg, 10 * kDeg, 20 * kDeg},
        {0, 2 * kPi, 0, 0, 2 * kPi},
        {0, 2 * kPi - 0.01, 0, 2 * kPi - 0.01, 2 * kPi - 0.01},
        {5 * kPi, kPi / 2, kPi, kPi / 2, 3 * kPi / 2},
    };
    for (const Case& c : cases) {
        AcDbArc arc(AcGePoint3d::kOrigin, 10, c.start, c.end);
        EXPECT_NEAR(arc.startAngle(), c.keptStart, 1e-12) << c.start << " " << c.end;
        EXPECT_NEAR(arc.endAngle(), c.keptEnd, 1e-12) << c.start << " " << c.end;
        EXPECT_NEAR(arc.totalAngle(), c.total, 1e-12) << c.start << " " << c.end;
    }
}

TEST(EntityArc, ExtentsReachEveryQuadrantPointSwept)
{
    struct Case {
        double start, end;
        AcGePoint3d lower, upper;
    } cases[] = {
        {0, kPi / 2, {0, 0, 0}, {10, 10, 0}},
        {350 * kDeg,
         10 * kDeg,
         {10 * std::cos(10 * kDeg), -10 * std::sin(10 * kDeg), 0},
         {10, 10 * std::sin(10 * kDeg), 0}},
        {kPi / 4, 7 * kPi / 4, {-10, -10, 0}, {10 * std::cos(kPi / 4), 10, 0}},
        {kPi / 4, 3 * kPi / 4, {-10 * std::cos(kPi / 4), 10 * std::sin(kPi / 4), 0}, {10 * std::cos(kPi / 4), 10, 0}},
    };
    for (const Case& c : cases) {
        AcDbArc arc(AcGePoint3d(100, 100, 5), 10, c.start, c.end);
        AcDbExtents box;
        ASSERT_EQ(arc.getGeomExtents(box), Acad::eOk);
        const AcGeVector3d shift(100, 100, 5);
        EXPECT_TRUE(SameBox(box, c.lower + shift, c.upper + shift)) << c.start;
    }
}

TEST(EntityArc, MirroringKeepsTheNormalAndSwapsTheEnds)
{
    // The first quadrant arc mirrored in the y axis is the second quadrant arc.
    AcDbArc arc(AcGePoint3d::kOrigin, 10, 0, kPi / 2);
    ASSERT_EQ(arc.transformBy(kMirrorInY), Acad::eOk);
    EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_NEAR(arc.startAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);

    AcDbArc turned(AcGePoint3d(10, 0, 0), 10, 0, kPi / 2);
    ASSERT_EQ(turned.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    EXPECT_TRUE(Near(turned.center(), AcGePoint3d(0, 10, 0)));
    EXPECT_NEAR(turned.startAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(turned.endAngle(), kPi, 1e-12);
    EXPECT_NEAR(turned.radius(), 10, 1e-12);

    AcGeMatrix3d squash;
    squash.entry[1][1] = 0.5;
    EXPECT_EQ(turned.transformBy(squash), Acad::eNotApplicable);
    EXPECT_NEAR(turned.radius(), 10, 1e-12);
}

TEST(EntityArc, ParametersAreAnglesFromTheStart)
{
    AcDbArc arc(AcGePoint3d::kOrigin, 10, 350 * kDeg, 20 * kDeg);
    double start = 0.0;
    double end = 0.0;
    arc.getStartParam(start);
    arc.getEndParam(end);
    EXPECT_NEAR(start, 350 * kDeg, 1e-12);
    EXPECT_NEAR(end, 380 * kDeg, 1e-12);
    double param = 0.0;
    ASSERT_EQ(arc.getParamAtPoint(AcGePoint3d(10, 0, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 2 * kPi, 1e-12);
    EXPECT_EQ(arc.getParamAtPoint(AcGePoint3d(0, 10, 0), param), Acad::eInvalidInput);
    double dist = 0.0;
    ASSERT_EQ(arc.getDistAtParam(end, dist), Acad::eOk);
    EXPECT_NEAR(dist, 10 * 30 * kDeg, 1e-9);
    // The geometry has the x axis of the object coordinate system as reference.
    const AcGeCircArc3d ge = arc.geArc();
    EXPECT_TRUE(ge.refVec().isEqualTo(AcGeVector3d::kZAxis.perpVector()));
    EXPECT_NEAR(ge.paramOf(AcGePoint3d(10 * std::cos(5 * kDeg), 10 * std::sin(5 * kDeg), 0)), 365 * kDeg, 1e-12);
}

TEST(EntityArc, DxfWritesDegreesAndTheCentreInObjectCoordinates)
{
    AcDbArc arc(AcGePoint3d(5, 3, 0), AcGeVector3d(0, 0, -1), 2, kPi / 6, kPi / 3);
    const auto all = dxfGroups(arc);
    const auto circle = subclassGroups(all, L"AcDbCircle");
    ASSERT_EQ(codesOf(circle), (std::vector<int>{10, 40, 210}));
    // Seen from below, the x axis of the object coordinates points to -x.
    EXPECT_TRUE(Near(circle[0].point, AcGePoint3d(-5, 3, 0)));
    const auto own = subclassGroups(all, L"AcDbArc");
    ASSERT_EQ(codesOf(own), (std::vector<int>{50, 51}));
    EXPECT_NEAR(own[0].real, 30.0, 1e-12);
    EXPECT_NEAR(own[1].real, 60.0, 1e-12);
    for (const auto& copy : {dxfCopy(arc), dwgCopy(arc)}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(Near(copy->center(), AcGePoint3d(5, 3, 0)));
        EXPECT_EQ(copy->startAngle(), arc.startAngle());
        EXPECT_EQ(copy->endAngle(), arc.endAngle());
        EXPECT_TRUE(copy->normal().isEqualTo(AcGeVector3d(0, 0, -1)));
    }
}

TEST(EntityArc, DxfAnglesSurviveReadingAndWritingAgain)
{
    // Degrees that do not come out exact in radians are written back unchanged.
    for (double degrees : {0.1, 33.3, 123.456789, 271.9999999999}) {
        std::vector<ResItem> groups = dxfGroups(AcDbArc(AcGePoint3d::kOrigin, 1, 0, 1));
        for (ResItem& item : groups)
            if (item.code == 50)
                item.real = degrees;
        Acad::ErrorStatus status = Acad::eOk;
        const auto copy = readDxf<AcDbArc>(groups, status);
        ASSERT_EQ(status, Acad::eOk);
        EXPECT_EQ(findGroup(dxfGroups(*copy), 50)->real, degrees);
    }
}

TEST(EntityArc, BadRadiusOrNormalFailsTheRead)
{
    const auto groups = dxfGroups(AcDbArc(AcGePoint3d::kOrigin, 1, 0, 1));
    for (int code : {40, 210}) {
        std::vector<ResItem> bad = groups;
        for (auto it = bad.begin(); it != bad.end(); ++it) {
            if (it->code == 40 && code == 40)
                it->real = -1.0;
            if (it->code == 40 && code == 210)
                it = bad.insert(it + 1, ResItem::ofPoint(210, AcGePoint3d::kOrigin));
        }
        Acad::ErrorStatus status = Acad::eOk;
        readDxf<AcDbArc>(bad, status);
        EXPECT_NE(status, Acad::eOk) << code;
    }
}

TEST(EntityCircle, GeometryFilingAndTransform)
{
    AcDbCircle circle(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, 500);
    AcDbExtents box;
    ASSERT_EQ(circle.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(SameBox(box, AcGePoint3d(-400, -500, 0), AcGePoint3d(600, 500, 0)));
    double area = 0.0;
    circle.getArea(area);
    EXPECT_NEAR(area, kPi * 250000, 1e-6);
    EXPECT_EQ(circle.setRadius(-1), Acad::eInvalidInput);

    ASSERT_EQ(circle.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(100, 0, 0))), Acad::eOk);
    EXPECT_DOUBLE_EQ(circle.radius(), 1000);
    EXPECT_EQ(codesOf(subclassGroups(dxfGroups(circle), L"AcDbCircle")), (std::vector<int>{10, 40}));
    const auto copy = dxfCopy(circle);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Near(copy->center(), AcGePoint3d(100, 0, 0)));
    EXPECT_DOUBLE_EQ(copy->radius(), 1000);
}

TEST(EntityIntersect, CurvesMeetCurves)
{
    AcDbArc arc(AcGePoint3d::kOrigin, 5, 0, kPi);                 // upper half circle
    AcDbArc other(AcGePoint3d(8, 0, 0), 5, kPi / 2, 3 * kPi / 2); // left half circle
    AcDbLine across(AcGePoint3d(-10, 3, 0), AcGePoint3d(10, 3, 0));
    AcDbLine shortLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbCircle circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5);
    AcDbPolyline square;
    square.addVertexAt(0, AcGePoint2d(-1, -1));
    square.addVertexAt(1, AcGePoint2d(1, -1));
    square.addVertexAt(2, AcGePoint2d(1, 1));
    square.addVertexAt(3, AcGePoint2d(-1, 1));
    square.setClosed(true);
    AcDbLine diagonal(AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, 0));
    AcDbText text(AcGePoint3d::kOrigin, L"x");
    struct Case {
        const char* name;
        const AcDbEntity* a;
        const AcDbEntity* b;
        AcDb::Intersect type;
        std::vector<AcGePoint3d> points;
    } cases[] = {
        {"arc and arc", &arc, &other, AcDb::kOnBothOperands, {AcGePoint3d(4, 3, 0)}},
        {"arc and line", &arc, &across, AcDb::kOnBothOperands, {AcGePoint3d(-4, 3, 0), AcGePoint3d(4, 3, 0)}},
        {"line short of the arc", &shortLine, &arc, AcDb::kOnBothOperands, {}},
        {"line extended to the arc",
         &shortLine,
         &arc,
         AcDb::kExtendThis,
         {AcGePoint3d(5 / std::sqrt(2.0), 5 / std::sqrt(2.0), 0)}},
        {"arc extended to a full circle",
         &arc,
         &shortLine,
         AcDb::kExtendBoth,
         {AcGePoint3d(-5 / std::sqrt(2.0), -5 / std::sqrt(2.0), 0),
          AcGePoint3d(5 / std::sqrt(2.0), 5 / std::sqrt(2.0), 0)}},
        {"circle and line", &circle, &across, AcDb::kOnBothOperands, {AcGePoint3d(-4, 3, 0), AcGePoint3d(4, 3, 0)}},
        {"polyline corners found once",
         &square,
         &diagonal,
         AcDb::kOnBothOperands,
         {AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0)}},
        {"a text has no curves", &text, &across, AcDb::kExtendBoth, {}},
    };
    for (const Case& c : cases) {
        AcGePoint3dArray found;
        ASSERT_EQ(c.a->intersectWith(c.b, c.type, found), Acad::eOk) << c.name;
        ASSERT_EQ(found.length(), static_cast<int>(c.points.size())) << c.name;
        for (const AcGePoint3d& expected : c.points) {
            bool seen = false;
            for (int i = 0; i < found.length(); ++i)
                seen = seen || found[i].distanceTo(expected) < 1e-9;
            EXPECT_TRUE(seen) << c.name << ": " << expected.x << "," << expected.y;
        }
    }
}
