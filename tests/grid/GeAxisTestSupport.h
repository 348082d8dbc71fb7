#pragma once
// Definitions and record views shared by the geometry generator tests.

#include "support/AxisXMLTestRows.h"

#include "grid/GeAxis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace geaxistest {

using axistest::PageRow;
using axistest::pageText;
using axistest::Spacing;

// A straight definition from its four pages (lower, left, upper, right).
inline CAxisXML_Line lineGrid(std::initializer_list<PageRow> lower, std::initializer_list<PageRow> left,
                              std::initializer_list<PageRow> upper, std::initializer_list<PageRow> right,
                              int autoZH = 6)
{
    CAxisXML_Line grid;
    grid.SetAutoZH(autoZH);
    if (lower.size() != 0)
        grid.SetXKJXML(pageText(lower));
    if (left.size() != 0)
        grid.SetZJSXML(pageText(left));
    if (upper.size() != 0)
        grid.SetSKJXML(pageText(upper));
    if (right.size() != 0)
        grid.SetYJSXML(pageText(right));
    return grid;
}

// An arc definition from its central angles and radial depths.
inline CAxisXML_Arc arcGrid(std::initializer_list<PageRow> angles, std::initializer_list<PageRow> depths,
                            float startRadius = 5000.0f, int autoZH = 6, int side = 0)
{
    CAxisXML_Arc grid;
    grid.SetAutoZH(autoZH);
    grid.SetMinRadius(startRadius);
    grid.SetJSBZAt(side);
    if (angles.size() != 0)
        grid.SetYXJXML(pageText(angles, Spacing::Angle));
    if (depths.size() != 0)
        grid.SetRadiusJSXML(pageText(depths, Spacing::RadialDepth));
    return grid;
}

// One record seen as its kind, two points and two texts.
struct Rec {
    int kind;
    double x1, y1, x2, y2;
    CString text1;
    CString text2;
};

inline std::vector<Rec> view(const CGeAxis::LineArray& lines)
{
    std::vector<Rec> out;
    for (const auto& l : lines)
        out.push_back({l.m_nKind, l.m_ptStart.x, l.m_ptStart.y, l.m_ptEnd.x, l.m_ptEnd.y, l.m_strText1, l.m_strText2});
    return out;
}

inline std::vector<Rec> view(const CGeAxis::DimensionArray& dims)
{
    std::vector<Rec> out;
    for (const auto& d : dims)
        out.push_back(
            {d.m_nKind, d.m_ptFirst.x, d.m_ptFirst.y, d.m_ptSecond.x, d.m_ptSecond.y, d.m_strText1, d.m_strText2});
    return out;
}

// Arrows as their point and direction.
inline std::vector<Rec> view(const CGeAxis::ArrowArray& arrows)
{
    std::vector<Rec> out;
    for (const auto& a : arrows)
        out.push_back({a.m_nKind, a.m_ptPoint.x, a.m_ptPoint.y, a.m_vecDirection.x, a.m_vecDirection.y, a.m_strText1,
                       a.m_strText2});
    return out;
}

// Arcs as radius, start and end angle (x2 unused).
inline std::vector<Rec> view(const CGeAxis::ArcArray& arcs)
{
    std::vector<Rec> out;
    for (const auto& a : arcs)
        out.push_back({a.m_nKind, a.m_dRadius, a.m_dStartAngle, a.m_dEndAngle, 0.0, a.m_strText1, a.m_strText2});
    return out;
}

inline void expectRecords(const std::vector<Rec>& actual, const std::vector<Rec>& expected, double tol = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_NEAR(actual[i].x1, expected[i].x1, tol);
        EXPECT_NEAR(actual[i].y1, expected[i].y1, tol);
        EXPECT_NEAR(actual[i].x2, expected[i].x2, tol);
        EXPECT_NEAR(actual[i].y2, expected[i].y2, tol);
        EXPECT_EQ(actual[i].text1, expected[i].text1);
        EXPECT_EQ(actual[i].text2, expected[i].text2);
    }
}

// The records of a kind, in list order.
template <class Array>
std::vector<Rec> ofKind(const Array& records, int kind)
{
    std::vector<Rec> out;
    for (const Rec& r : view(records)) {
        if (r.kind == kind)
            out.push_back(r);
    }
    return out;
}

inline std::vector<CString> texts(const std::vector<Rec>& records)
{
    std::vector<CString> out;
    for (const Rec& r : records)
        out.push_back(r.text1);
    return out;
}

inline std::vector<int> kinds(const std::vector<Rec>& records)
{
    std::vector<int> out;
    for (const Rec& r : records)
        out.push_back(r.kind);
    return out;
}

// A generator of a definition, analysed with the axis layer and an offset step.
template <class Generator, class Definition>
struct Generated {
    explicit Generated(const Definition& grid, double step = 500.0) : generator(grid)
    {
        generator.SetLineLayer(L"QV_轴网");
        generator.SetOffstBase(step);
        generator.Analyse();
    }
    std::vector<Rec> lines() { return view(generator.GetAxisLines()); }
    std::vector<Rec> dims() { return view(generator.GetDimensions()); }
    std::vector<Rec> extensions() { return view(generator.GetExtensionLines()); }
    std::vector<Rec> arrows() { return view(generator.GetArrows()); }
    std::vector<Rec> arcs() { return view(generator.GetArcs()); }
    std::vector<Rec> arcDims() { return view(generator.GetArcDimensions()); }

    Generator generator;
};

inline bool allEmpty(CGeAxis& g)
{
    return g.GetAxisLines().IsEmpty() && g.GetExtensionLines().IsEmpty() && g.GetArrows().IsEmpty() &&
           g.GetDimensions().IsEmpty() && g.GetArcs().IsEmpty() && g.GetArcDimensions().IsEmpty();
}

} // namespace geaxistest
