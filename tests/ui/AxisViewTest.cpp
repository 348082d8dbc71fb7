#include "PreviewBox.h"
#include "UiTestPage.h"
#include "support/AxisXMLTestRows.h"
#include "support/ScratchDir.h"

#include "ui/AxisView.h"

#include "grid/AxisXMLFile.h"
#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"
#include "vectorview/VectorViewImage.h"
#include "vectorview/VectorViewParm.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <numbers>

namespace {

using axistest::pageText;
using axistest::Spacing;

constexpr double kPi = std::numbers::pi;
const Gdiplus::Color kNormal(0x0000FF00u);
const Gdiplus::Color kHighlight(0xFFFFFF00u);

// Bays 6 x 5000 = 30000 on both sides, depths 2 x 7500 = 15000 on both.
CAxisXML_Line gridOf30000By15000()
{
    CAxisXML_Line grid;
    grid.SetXKJXML(pageText({{L"5000", L"6", L"1", L"7"}}));
    grid.SetSKJXML(pageText({{L"5000", L"6", L"1", L"7"}}));
    grid.SetZJSXML(pageText({{L"7500", L"2", L"A", L"C"}}));
    grid.SetYJSXML(pageText({{L"7500", L"2", L"A", L"C"}}));
    return grid;
}

class AxisViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::RegisterControlClasses();
        ASSERT_TRUE(view.Create(L"CVectorView", L"", WS_VISIBLE, RECT{0, 0, 400, 300}, acedGetAcadFrame(), 228));
    }
    void TearDown() override { DialogDriver::Reset(); }

    CGraphicDocument& Drawn() { return *view.GetDocument(); }

    std::vector<const CVectorDrawable*> Of(CVectorDrawable::Kind kind)
    {
        std::vector<const CVectorDrawable*> found;
        for (int i = 0; i < Drawn().GetCount(); ++i) {
            if (Drawn().GetAt(i).kind == kind)
                found.push_back(&Drawn().GetAt(i));
        }
        return found;
    }

    bool HasLine(double x1, double y1, double x2, double y2)
    {
        for (const CVectorDrawable* line : Of(CVectorDrawable::kLine)) {
            if (std::fabs(line->x1 - x1) < 1e-6 && std::fabs(line->y1 - y1) < 1e-6 && std::fabs(line->x2 - x2) < 1e-6 &&
                std::fabs(line->y2 - y2) < 1e-6) {
                return true;
            }
        }
        return false;
    }

    CVectorViewParm view;
};

// The picture, its pixel-sized marks included, fills the control to its
// 4-pixel margin on at least one side and crosses it on none.
void expectFitted(CVectorView& view, double width, double height)
{
    std::string outside;
    const previewtest::Box box = previewtest::drawingBox(view, width, height, 4.0, &outside);
    EXPECT_EQ(outside, "");
    EXPECT_LT(box.slack(width, height, 4.0), 1.5) << "a larger scale would fit";
}

TEST_F(AxisViewTest, StraightGridIsFittedCentredAndItsDimensionsSetOffByTheScale)
{
    CAxisXML_Line grid = gridOf30000By15000();
    CAxisView drawer(&view);
    drawer.DrawLineGridPreview(&grid);
    EXPECT_DOUBLE_EQ(drawer.GetTextSize(), 250.0);
    expectFitted(view, 400.0, 300.0);

    CAxisXML_Line copy(grid);
    CGeAxis_Line generator(copy);
    generator.SetOffstBase(250.0);
    generator.Analyse();
    const double s = drawer.GetScale();
    const AcGePoint3d centre = generator.GetCenterPoint();
    const CVectorViewCoordTran& tran = *view.GetVectorViewCoordTran();
    EXPECT_NEAR(tran.ToWindowX(centre.x * s), 200.0, 1e-9);
    EXPECT_NEAR(tran.ToWindowY(centre.y * s), 150.0, 1e-9);

    const int offset = static_cast<int>((-4.0 * 250.0 * s) * 2.0 / 3.0 + 50.0);
    int totals = 0;
    for (const CGeAxis::CGeAxisDimension& d : generator.GetDimensions()) {
        if ((d.m_nKind & CGeAxis::kTotalDimension) == 0 || (d.m_nKind & CGeAxis::kLowerBay) == 0)
            continue;
        ++totals;
        EXPECT_TRUE(
            HasLine(d.m_ptFirst.x * s, d.m_ptFirst.y * s - offset, d.m_ptSecond.x * s, d.m_ptSecond.y * s - offset))
            << "the lower overall dimension moves " << offset << " px down";
    }
    EXPECT_EQ(totals, 1);
    const CVectorDrawable& mark = Drawn().GetAt(0);
    EXPECT_EQ(mark.kind, CVectorDrawable::kArc);
    EXPECT_DOUBLE_EQ(mark.radius, 10.0);
    EXPECT_EQ(mark.color.GetValue(), 0xFFFF0000u);
}

TEST_F(AxisViewTest, TheTableOnShowLightsBothSidesOfItsKindAndHiddenSidesShowOnlyLines)
{
    CAxisXML_Line grid = gridOf30000By15000();
    grid.SetSKJShow(0);
    CAxisView drawer(&view);
    drawer.SetCurrentTable(2);
    drawer.DrawLineGridPreview(&grid);
    int bayLines = 0;
    int depthLines = 0;
    for (const CVectorDrawable* line : Of(CVectorDrawable::kLine)) {
        const bool vertical = std::fabs(line->x1 - line->x2) < 1e-6 && std::fabs(line->y1 - line->y2) > 90.0;
        const bool horizontal = std::fabs(line->y1 - line->y2) < 1e-6 && std::fabs(line->x1 - line->x2) > 190.0;
        if (vertical && line->color == kHighlight) {
            ++bayLines;
        } else if (horizontal && line->color == kNormal) {
            ++depthLines;
        }
    }
    EXPECT_EQ(bayLines, 7) << "the seven bay lines, both sides of them";
    EXPECT_GE(depthLines, 3);
    std::vector<CString> numbers;
    for (const CVectorDrawable* text : Of(CVectorDrawable::kText))
        numbers.push_back(text->text);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), CString(L"1")), 1) << "the upper bays show no numbers";
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), CString(L"A")), 2);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), CString(L"30000")), 1);
}

TEST_F(AxisViewTest, ArcGridTurnsByItsAlignmentAndTheAxisCrossStays)
{
    const struct {
        int style;
        double turn;
    } cases[] = {{0, 30.0}, {1, -120.0}, {2, -30.0}};
    for (const auto& c : cases) {
        Drawn().Reset();
        CAxisXML_Arc grid = axistest::arcExample();
        grid.SetAlignStyle(c.style);
        CAxisView drawer(&view);
        drawer.DrawArcGridPreview(&grid);
        CAxisXML_Arc copy(grid);
        CGeAxis_Arc generator(copy);
        generator.Analyse();
        ASSERT_GT(generator.GetArcs().GetSize(), 0);
        const CGeAxis::CGeAxisArc& first = generator.GetArcs()[0];
        const CVectorDrawable* drawnArc = Of(CVectorDrawable::kArc)[1];
        EXPECT_NEAR(drawnArc->startAngle, static_cast<float>(first.m_dStartAngle) + c.turn / 180.0 * kPi, 1e-5)
            << "style " << c.style;
        const auto lines = Of(CVectorDrawable::kLine);
        EXPECT_TRUE(HasLine(0.0, 0.0, 196.0, 0.0)) << "the X axis of the cross is not turned and ends at the margin";
        EXPECT_TRUE(HasLine(0.0, 0.0, 0.0, 146.0));
        EXPECT_EQ(lines.back()->color.GetValue(), 0xFFFFFFFFu);
        const auto texts = Of(CVectorDrawable::kText);
        EXPECT_EQ(texts.back()->text, L"y");
        EXPECT_DOUBLE_EQ(texts.back()->rotation, 0.0);
    }
}

TEST_F(AxisViewTest, AQuarterCircleIsLabelled90)
{
    CAxisXML_Arc grid;
    grid.SetMinRadius(5000.0f);
    grid.SetYXJXML(pageText({{L"90", L"1", L"1", L"2"}}, Spacing::Angle));
    grid.SetRadiusJSXML(pageText({{L"3000", L"1", L"A", L"B"}}, Spacing::RadialDepth));
    CAxisView drawer(&view);
    drawer.DrawArcGridPreview(&grid);
    std::vector<CString> texts;
    for (const CVectorDrawable* text : Of(CVectorDrawable::kText))
        texts.push_back(text->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L"90")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L"3000")), texts.end());
}

TEST_F(AxisViewTest, EmptyExtentsDrawNothing)
{
    CAxisXML_Arc arc = axistest::arcExample();
    CAxisView drawer(&view);
    CAxisXML_Line empty;
    drawer.DrawLineGridPreview(&empty);
    EXPECT_EQ(Drawn().GetCount(), 0) << "no bays: no scale";
    CAxisXML_Arc noRadius;
    noRadius.SetMinRadius(0.0f);
    drawer.DrawArcGridPreview(&noRadius);
    EXPECT_EQ(Drawn().GetCount(), 0);
    view.MoveWindow(0, 0, 0, 300);
    drawer.DrawArcGridPreview(&arc);
    CAxisXML_Line line = gridOf30000By15000();
    drawer.DrawLineGridPreview(&line);
    EXPECT_EQ(Drawn().GetCount(), 0) << "a control of no width";
    view.MoveWindow(0, 0, 400, 300);
    drawer.DrawArcGridPreview(&arc);
    EXPECT_GT(Drawn().GetCount(), 0);
}

TEST(FormatTrimmedNumber, TrimsZerosAndThePoint)
{
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{3000.0, L"3000"}, {2.5, L"2.5"},      {0.0, L"0"},  {1250.5, L"1250.5"},
                 {3600.0, L"3600"}, {0.1234, L"0.123"}, {90.0, L"90"}};
    for (const auto& c : cases) {
        CString text;
        CAxisView::FormatTrimmedNumber(c.value, 3, text);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

class PreviewPictures : public AxisViewTest {
protected:
    template <class Definition>
    Definition Example(const wchar_t* name)
    {
        CString text;
        EXPECT_EQ(CAxisXMLFile::Read(CString::FromUtf8(QV_EXAMPLES_DIR "/") + name, text), 1);
        Definition grid;
        grid.LoadFromXML(text);
        return grid;
    }
    void Check(const char* name)
    {
        const CString svg = CVectorViewImage::ToSvg(view);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(svg.ToUtf8().c_str())) << name;
        EXPECT_STREQ(document.document_element().name(), "svg");
        const auto elements = document.document_element().select_nodes("line");
        EXPECT_EQ(static_cast<std::size_t>(Of(CVectorDrawable::kLine).size()), elements.size());
        const CString png = scratch.file(CString::FromUtf8(name) + L".png");
        ASSERT_EQ(CVectorViewImage::Save(view.m_hWnd, png), 1);
        std::ifstream file(png.ToUtf8(), std::ios::binary);
        char signature[8] = {};
        file.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG");
        EXPECT_EQ(CVectorViewImage::Save(view.m_hWnd, scratch.file(CString::FromUtf8(name) + L".svg")), 1);
    }

    ScratchDir scratch;
};

TEST_F(PreviewPictures, StraightAndArcExamplesAsSvgAndPng)
{
    CAxisView drawer(&view);
    CAxisXML_Line straight = Example<CAxisXML_Line>(L"straight.axis");
    drawer.DrawLineGridPreview(&straight);
    ASSERT_GT(Drawn().GetCount(), 10);
    Check("straight");
    Drawn().Reset();
    CAxisXML_Arc arc = Example<CAxisXML_Arc>(L"arc.axis");
    drawer.DrawArcGridPreview(&arc);
    ASSERT_GT(Drawn().GetCount(), 10);
    Check("arc");
    EXPECT_EQ(CVectorViewImage::Save(nullptr, scratch.file(L"none.svg")), 0);
}

// The first previews a user sees, in the pages' 384 x 303 control: every
// drawn primitive inside it, the grid's within the margin.
TEST_F(PreviewPictures, TheExamplesFitTheControlOfThePages)
{
    view.MoveWindow(0, 0, 384, 303);
    CAxisView drawer(&view);
    CAxisXML_Line straight = Example<CAxisXML_Line>(L"straight.axis");
    for (int table : {0, 1, 2, 3}) {
        SCOPED_TRACE(table);
        Drawn().Reset();
        drawer.SetCurrentTable(table);
        drawer.DrawLineGridPreview(&straight);
        expectFitted(view, 384.0, 303.0);
    }
    CAxisXML_Arc arc = Example<CAxisXML_Arc>(L"arc.axis");
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        Drawn().Reset();
        arc.SetAlignStyle(style);
        drawer.DrawArcGridPreview(&arc);
        std::string outside;
        previewtest::drawingBox(view, 384.0, 303.0, 0.0, &outside);
        EXPECT_EQ(outside, "") << "the axis cross and its labels too";
        // The grid without the cross, its two lines and three labels drawn last.
        outside.clear();
        const previewtest::Box grid =
            previewtest::drawingBox(view, 384.0, 303.0, 4.0, &outside, Drawn().GetCount() - 5);
        EXPECT_EQ(outside, "");
        EXPECT_LT(grid.slack(384.0, 303.0, 4.0), 1.5);
    }
}

} // namespace
