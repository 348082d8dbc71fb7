#include "EntityTestSupport.h"

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "hooks/WorldDrawRecorder.h"

#include <gtest/gtest.h>

using namespace entity_test;

namespace {

// A circle of radius 5 about (5, 0) as two half-circle segments.
void makeRound(AcDbPolyline& pline)
{
    pline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    pline.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    pline.setClosed(true);
}

} // namespace

TEST(EntityPolyline, VerticesAndWidths)
{
    AcDbPolyline pline;
    ASSERT_EQ(pline.setConstantWidth(0.4), Acad::eOk);
    pline.addVertexAt(0, AcGePoint2d(-0.5, -0.5));
    pline.addVertexAt(99, AcGePoint2d(0.5, 0.5)); // past the end: appended
    pline.addVertexAt(0, AcGePoint2d(-1, -1), 0.0, 0.15, 0.15);
    ASSERT_EQ(pline.numVerts(), 3u);
    AcGePoint2d first;
    pline.getPointAt(0, first);
    EXPECT_TRUE(first.isEqualTo(AcGePoint2d(-1, -1)));
    double width = 0.0;
    EXPECT_EQ(pline.getConstantWidth(width), Acad::eNotApplicable);
    double start = 0.0;
    double end = 0.0;
    pline.getWidthsAt(2, start, end);
    EXPECT_EQ(start, 0.4);
    EXPECT_EQ(end, 0.4);
    ASSERT_EQ(pline.setConstantWidth(0.15), Acad::eOk);
    EXPECT_EQ(pline.getConstantWidth(width), Acad::eOk);
    EXPECT_EQ(width, 0.15);
    EXPECT_EQ(pline.getPointAt(3, first), Acad::eInvalidIndex);
    EXPECT_EQ(pline.setBulgeAt(3, 1.0), Acad::eInvalidIndex);
    EXPECT_EQ(pline.removeVertexAt(0), Acad::eOk);
    EXPECT_EQ(pline.numVerts(), 2u);
}

TEST(EntityPolyline, SegmentTypes)
{
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(0, 0));
    EXPECT_EQ(pline.segType(0), AcDbPolyline::kPoint);
    pline.addVertexAt(1, AcGePoint2d(10, 0), 0.5);
    pline.addVertexAt(2, AcGePoint2d(10, 10));
    pline.addVertexAt(3, AcGePoint2d(10, 10));
    const AcDbPolyline::SegType open[] = {AcDbPolyline::kLine, AcDbPolyline::kArc, AcDbPolyline::kCoincident,
                                          AcDbPolyline::kPoint};
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(pline.segType(i), open[i]) << i;
    pline.setClosed(true);
    EXPECT_EQ(pline.segType(3), AcDbPolyline::kLine);
    EXPECT_EQ(pline.segType(4), AcDbPolyline::kEmpty);
    AcGeLineSeg3d line;
    EXPECT_EQ(pline.getLineSegAt(3, line), Acad::eOk);
    EXPECT_TRUE(Near(line.endPoint(), AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(pline.getLineSegAt(1, line), Acad::eNotApplicable);
}

TEST(EntityPolyline, BulgedSegmentsAsArcs)
{
    AcDbPolyline pline;
    makeRound(pline);
    pline.setElevation(7);
    AcGeCircArc3d lower;
    ASSERT_EQ(pline.getArcSegAt(0, lower), Acad::eOk);
    EXPECT_TRUE(Near(lower.center(), AcGePoint3d(5, 0, 7)));
    EXPECT_NEAR(lower.radius(), 5, 1e-12);
    // Counter-clockwise from (0, 0) to (10, 0) runs below the chord.
    EXPECT_TRUE(lower.isOn(AcGePoint3d(5, -5, 7)));
    AcGePoint3d at;
    ASSERT_EQ(pline.getPointAtParam(0.5, at), Acad::eOk);
    EXPECT_TRUE(Near(at, AcGePoint3d(5, -5, 7)));
    ASSERT_EQ(pline.getPointAtParam(1.5, at), Acad::eOk);
    EXPECT_TRUE(Near(at, AcGePoint3d(5, 5, 7)));
    double dist = 0.0;
    ASSERT_EQ(pline.getDistAtParam(2.0, dist), Acad::eOk);
    EXPECT_NEAR(dist, 10 * kPi, 1e-9);
    double param = 0.0;
    ASSERT_EQ(pline.getParamAtPoint(AcGePoint3d(10, 0, 7), param), Acad::eOk);
    EXPECT_NEAR(param, 1.0, 1e-9);
    double area = 0.0;
    pline.getArea(area);
    EXPECT_NEAR(area, 25 * kPi, 1e-9);
    AcDbExtents box;
    ASSERT_EQ(pline.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(Near(box.minPoint(), AcGePoint3d(0, -5, 7)));
    EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(10, 5, 7)));
}

TEST(EntityPolyline, TransformsKeepTheShape)
{
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1.0, 2.0);
    pline.addVertexAt(1, AcGePoint2d(10, 0));
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
    ASSERT_EQ(pline.transformBy(mirror), Acad::eOk);
    AcGePoint2d end;
    pline.getPointAt(1, end);
    EXPECT_TRUE(end.isEqualTo(AcGePoint2d(-10, 0)));
    double bulge = 0.0;
    pline.getBulgeAt(0, bulge);
    EXPECT_EQ(bulge, -0.5);
    ASSERT_EQ(pline.transformBy(AcGeMatrix3d::scaling(2) * AcGeMatrix3d::translation(AcGeVector3d(0, 0, 3))),
              Acad::eOk);
    double start = 0.0;
    double finish = 0.0;
    pline.getWidthsAt(0, start, finish);
    EXPECT_EQ(start, 2.0);
    EXPECT_EQ(finish, 4.0);
    EXPECT_DOUBLE_EQ(pline.elevation(), 6.0);
    AcDbExtents none;
    EXPECT_EQ(AcDbPolyline().getGeomExtents(none), Acad::eInvalidExtents);
}

TEST(EntityPolyline, DxfGroupsPerVertex)
{
    AcDbPolyline constant;
    constant.addVertexAt(0, AcGePoint2d(-0.5, -0.5), 0.0, 0.4, 0.4);
    constant.addVertexAt(1, AcGePoint2d(0.5, 0.5), 0.0, 0.4, 0.4);
    const auto flat = subclassGroups(dxfGroups(constant), L"AcDbPolyline");
    ASSERT_EQ(codesOf(flat), (std::vector<int>{90, 70, 43, 10, 10}));
    EXPECT_EQ(flat[0].integer, 2);
    EXPECT_EQ(flat[2].real, 0.4);

    AcDbPolyline varied;
    makeRound(varied);
    varied.setWidthsAt(1, 0.0, 3.0);
    const auto groups = subclassGroups(dxfGroups(varied), L"AcDbPolyline");
    ASSERT_EQ(codesOf(groups), (std::vector<int>{90, 70, 10, 40, 41, 42, 10, 40, 41, 42}));
    EXPECT_EQ(groups[1].integer, 1);
    for (const auto& copy : {dxfCopy(varied), dwgCopy(varied)}) {
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->numVerts(), 2u);
        EXPECT_TRUE(copy->isClosed());
        double bulge = 0.0;
        double start = 0.0;
        double end = 0.0;
        copy->getBulgeAt(1, bulge);
        copy->getWidthsAt(1, start, end);
        EXPECT_EQ(bulge, 1.0);
        EXPECT_EQ(end, 3.0);
    }
}

TEST(EntityPolyline, DxfWithABadVertexListFails)
{
    AcDbPolyline pline;
    makeRound(pline);
    const auto groups = dxfGroups(pline);
    struct Case {
        const char* name;
        int code;
        ResItem replacement;
    } cases[] = {
        {"a huge count", 90, ResItem::ofInt(90, 2000000000)},
        {"a count short of the vertices", 90, ResItem::ofInt(90, 1)},
        {"a bulge before any vertex", 70, ResItem::ofReal(42, 1.0)},
    };
    for (const Case& c : cases) {
        std::vector<ResItem> bad = groups;
        for (ResItem& item : bad)
            if (item.code == c.code)
                item = c.replacement;
        Acad::ErrorStatus status = Acad::eOk;
        readDxf<AcDbPolyline>(bad, status);
        EXPECT_NE(status, Acad::eOk) << c.name;
    }
}

TEST(EntityPolyline, DrawsItsSegmentsWithTheirBulges)
{
    AcDbPolyline open;
    open.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    open.addVertexAt(1, AcGePoint2d(10, 0));
    open.addVertexAt(2, AcGePoint2d(10, 10), 0.25);
    open.setElevation(4.0);
    AcDbPolyline round;
    makeRound(round);

    WorldDrawRecorder recorder;
    recorder.subEntityTraits().setColor(5);
    EXPECT_TRUE(open.worldDraw(&recorder));
    EXPECT_TRUE(round.worldDraw(&recorder));
    ASSERT_EQ(recorder.polylines().size(), 2u);

    const WorldDrawRecorder::Polyline& first = recorder.polylines()[0];
    ASSERT_EQ(first.points.size(), 3u);
    EXPECT_EQ(first.points[2], AcGePoint3d(10, 10, 4));
    EXPECT_EQ(first.bulges, (std::vector<double>{0.5, 0.0, 0.0}));
    EXPECT_FALSE(first.closed);
    EXPECT_EQ(first.color, 5);

    const WorldDrawRecorder::Polyline& second = recorder.polylines()[1];
    ASSERT_EQ(second.points.size(), 2u);
    EXPECT_EQ(second.bulges, (std::vector<double>{1.0, 1.0}));
    EXPECT_TRUE(second.closed);
    EXPECT_TRUE(recorder.texts().empty());
}

TEST(EntityPolyline, RecorderTakesPartsOfAPolyline)
{
    AcDbPolyline square;
    for (unsigned int i = 0; i < 4; ++i)
        square.addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0), 0.1 * (i + 1));
    square.setClosed(true);
    WorldDrawRecorder recorder;
    recorder.geometry().pline(square, 3, 1); // the closing segment
    recorder.geometry().pline(square, 1, 9); // from vertex 1 round to the start
    recorder.geometry().pline(square, 4);    // past the last vertex: nothing
    const AcGePoint3d corners[] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    recorder.geometry().polyline(2, corners);
    ASSERT_EQ(recorder.polylines().size(), 3u);
    EXPECT_EQ(recorder.polylines()[0].points, (std::vector<AcGePoint3d>{AcGePoint3d(0, 1, 0), AcGePoint3d(0, 0, 0)}));
    EXPECT_EQ(recorder.polylines()[0].bulges[0], 0.4);
    EXPECT_EQ(recorder.polylines()[1].points.size(), 4u);
    EXPECT_EQ(recorder.polylines()[1].points.back(), AcGePoint3d(0, 0, 0));
    EXPECT_FALSE(recorder.polylines()[1].closed);
    EXPECT_EQ(recorder.polylines()[2].bulges, (std::vector<double>{0.0, 0.0}));
    recorder.clear();
    EXPECT_TRUE(recorder.isEmpty());
}
