#include "arx/db/detail/DxfDimensionGeometry.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Geometry = DxfDimensionGeometry;
using Primitive = DxfDimensionGeometry::Primitive;

std::vector<Primitive> ofType(const std::vector<Primitive>& all, Primitive::Type type)
{
    std::vector<Primitive> out;
    for (const Primitive& p : all) {
        if (p.type == type)
            out.push_back(p);
    }
    return out;
}

void expectPoint(const AcGePoint3d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

Geometry::Input horizontal()
{
    Geometry::Input in;
    in.xLine1Point = {0, 0, 0};
    in.xLine2Point = {6000, 0, 0};
    in.dimLinePoint = {6000, 500, 0};
    in.vars.dimexo = 2;
    in.vars.dimexe = 3;
    in.vars.dimasz = 100;
    in.vars.dimtxt = 250;
    in.vars.dimgap = 50;
    in.vars.dimtad = 1;
    in.vars.dimdec = 0;
    in.vars.dimclre.setColorIndex(3);
    in.vars.dimclrt.setColorIndex(7);
    return in;
}

Geometry::Input quarter()
{
    Geometry::Input in;
    in.kind = Geometry::kAngular3Point;
    in.center = {0, 0, 0};
    in.xLine1Point = {1000, 0, 0};
    in.xLine2Point = {0, 1000, 0};
    in.dimLinePoint = {1500, 0, 0};
    in.vars.dimexo = 0;
    in.vars.dimexe = 0;
    in.vars.dimadec = 0;
    return in;
}

} // namespace

TEST(DxfDimensionGeometry, AlignedDrawsExtensionLinesDimensionLineArrowsAndTextAbove)
{
    const auto all = Geometry::Build(horizontal());
    const auto lines = ofType(all, Primitive::kLine);
    ASSERT_EQ(lines.size(), 3u);
    expectPoint(lines[0].points[0], 0, 2);
    expectPoint(lines[0].points[1], 0, 503);
    expectPoint(lines[1].points[0], 6000, 2);
    expectPoint(lines[1].points[1], 6000, 503);
    EXPECT_EQ(lines[0].color.colorIndex(), 3);
    expectPoint(lines[2].points[0], 0, 500);
    expectPoint(lines[2].points[1], 6000, 500);

    const auto arrows = ofType(all, Primitive::kSolid);
    ASSERT_EQ(arrows.size(), 2u);
    expectPoint(arrows[0].points[0], 0, 500); // tips on the extension lines
    expectPoint(arrows[1].points[0], 6000, 500);
    EXPECT_NEAR(arrows[0].points[1].x, 100, 1e-9); // pointing outwards
    EXPECT_NEAR(arrows[1].points[1].x, 5900, 1e-9);

    const auto texts = ofType(all, Primitive::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"6000");
    expectPoint(texts[0].points[0], 3000, 500 + 50 + 125);
    EXPECT_EQ(texts[0].height, 250);
    EXPECT_EQ(texts[0].color.colorIndex(), 7);
}

TEST(DxfDimensionGeometry, ArrowBlocksTicksAndSuppressedExtensionLines)
{
    Geometry::Input in = horizontal();
    in.arrow1Block = L"_ARCHTICK";
    in.arrow2Block = L"_ARCHTICK";
    in.vars.dimdle = 40;
    in.vars.dimscale = 2;
    in.vars.dimse1 = true;
    const auto all = Geometry::Build(in);
    const auto inserts = ofType(all, Primitive::kInsert);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(inserts[0].name, L"_ARCHTICK");
    EXPECT_EQ(inserts[0].scale, 200);
    EXPECT_NEAR(std::cos(inserts[0].rotation), -1, 1e-12); // pointing outwards
    EXPECT_NEAR(std::cos(inserts[1].rotation), 1, 1e-12);
    const auto lines = ofType(all, Primitive::kLine);
    ASSERT_EQ(lines.size(), 2u);               // second extension line, dimension line
    expectPoint(lines[1].points[0], -80, 500); // past the ticks by DIMDLE * DIMSCALE
    expectPoint(lines[1].points[1], 6080, 500);

    in.arrow1Block.Empty();
    in.arrow2Block.Empty();
    in.vars.dimtsz = 10;
    const auto ticks = ofType(Geometry::Build(in), Primitive::kLine);
    ASSERT_EQ(ticks.size(), 4u);
    expectPoint(ticks[2].points[0], -10, 490); // the same slant at both ends
    expectPoint(ticks[2].points[1], 10, 510);
    expectPoint(ticks[3].points[0], 5990, 490);
    expectPoint(ticks[3].points[1], 6010, 510);
}

TEST(DxfDimensionGeometry, TextFollowsTheDimensionsOwnTextAndFormat)
{
    struct Case {
        const wchar_t* text;
        int dimdec;
        int dimzin;
        const wchar_t* dimpost;
        double length;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"", 0, 0, L"", 6000, L"6000"},     {L"", 2, 0, L"", 1234.5, L"1234.50"},
        {L"", 2, 8, L"", 1234.5, L"1234.5"}, {L"", 3, 8, L"", 100, L"100"},
        {L"", 2, 4, L"", 0.25, L".25"},      {L"", 0, 0, L"<> mm", 6000, L"6000 mm"},
        {L"", 0, 0, L"mm", 6000, L"6000mm"}, {L"L=<>", 0, 0, L"", 6000, L"L=6000"},
        {L"A-B", 0, 0, L"", 6000, L"A-B"},   {L" ", 0, 0, L"", 6000, L""},
    };
    for (const Case& c : cases) {
        Geometry::Input in = horizontal();
        in.xLine2Point = {c.length, 0, 0};
        in.text = c.text;
        in.vars.dimdec = c.dimdec;
        in.vars.dimzin = c.dimzin;
        in.vars.dimpost = c.dimpost;
        EXPECT_EQ(Geometry::MeasurementText(in), c.expected) << CString(c.text).ToUtf8();
    }
    Geometry::Input none = horizontal();
    none.text = L" ";
    EXPECT_TRUE(ofType(Geometry::Build(none), Primitive::kText).empty());
}

TEST(DxfDimensionGeometry, AngularSweepsCounterClockwiseFromTheFirstExtensionLine)
{
    Geometry::Input in = quarter();
    auto arcs = ofType(Geometry::Build(in), Primitive::kArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].radius, 1500, 1e-9);
    EXPECT_NEAR(arcs[0].startAngle, 0, 1e-12);
    EXPECT_NEAR(arcs[0].endAngle, kPi / 2, 1e-12);
    EXPECT_EQ(Geometry::MeasurementText(in), L"90°");

    std::swap(in.xLine1Point, in.xLine2Point);
    in.dimLinePoint = {0, 1500, 0};
    arcs = ofType(Geometry::Build(in), Primitive::kArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startAngle, kPi / 2, 1e-12);
    EXPECT_NEAR(arcs[0].endAngle, 2 * kPi, 1e-12);
    EXPECT_EQ(Geometry::MeasurementText(in), L"270°");
}

TEST(DxfDimensionGeometry, AngularExtensionLinesRunFromTheirPointsToTheArc)
{
    Geometry::Input in = quarter();
    in.vars.dimexo = 10;
    in.vars.dimexe = 20;
    in.xLine2Point = {0, 2000, 0}; // outside the arc: the line runs inwards
    const auto lines = ofType(Geometry::Build(in), Primitive::kLine);
    ASSERT_EQ(lines.size(), 2u);
    expectPoint(lines[0].points[0], 1010, 0);
    expectPoint(lines[0].points[1], 1520, 0);
    expectPoint(lines[1].points[0], 0, 1990);
    expectPoint(lines[1].points[1], 0, 1480);

    in.xLine1Point = {1500, 0, 0}; // on the arc: no line
    EXPECT_EQ(ofType(Geometry::Build(in), Primitive::kLine).size(), 1u);
}
