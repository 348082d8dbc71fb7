#include "GeAxisTestSupport.h"

#include "grid/GeAxis.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geaxistest;

namespace {

// Opens the shared operations of the generators to the tests.
class ProbeAxis : public CGeAxis {
public:
    using CGeAxis::IncreaseAxisNum;
    using CGeAxis::IsArrowExist;
    using CGeAxis::IsDimensionExist;
    using CGeAxis::IsDimLineExist;
    using CGeAxis::IsLineExist;
    using CGeAxis::TransformBy_XYAngle;

    void addLine(const CString& number) { m_arrAxisLines.Add(CGeAxisLine({}, {1, 0, 0}, L"", kBayAxisLine, number)); }
    void addExtension(const CString& number, int kind)
    {
        m_arrExtensionLines.Add(CGeAxisLine({}, {0, 1, 0}, L"", kind, number));
    }
    void addDimension(const AcGePoint3d& a, const AcGePoint3d& b)
    {
        m_arrDimensions.Add(CGeAxisDimension(a, b, L"", kUpperBay + kSegmentDimension, L"1", L"2"));
    }
    void addArrow(const AcGePoint3d& p, int kind)
    {
        m_arrArrows.Add(CGeAxisDimensionArrow(p, {1, 0, 0}, L"", kind, L"1"));
    }
};

TEST(GeAxisTest, AFreshObjectHasTheDefaultsAndNoRecords)
{
    ProbeAxis axis;
    EXPECT_EQ(axis.GetTextSize(), 250.0);
    EXPECT_EQ(axis.GetOffsetBase(), 500.0);
    EXPECT_TRUE(axis.GetBasePoint().isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(axis.GetInsertPoint().isEqualTo(AcGePoint3d::kOrigin));
    EXPECT_TRUE(allEmpty(axis));
    EXPECT_EQ(axis.IsLineExist(L""), 0);
    EXPECT_EQ(axis.IsDimensionExist({}, {}), 0);
    EXPECT_EQ(axis.IsDimLineExist(L"", CGeAxis::kExtensionLine), 0);
    EXPECT_EQ(axis.IsArrowExist({}), 0);

    axis.Analyse();
    EXPECT_TRUE(allEmpty(axis));
    axis.SetOffstBase(300.0);
    EXPECT_EQ(axis.GetOffsetBase(), 300.0);
}

TEST(GeAxisTest, RecordsCarryTheirNumberInBothTexts)
{
    const CGeAxis::CGeAxisLine line({0, 0, 0}, {0, 1, 0}, L"QV_轴网", CGeAxis::kBayAxisLine, L"3");
    EXPECT_EQ(line.GetText1(), L"3");
    EXPECT_EQ(line.m_strText2, L"3");
    EXPECT_EQ(line.m_strLayer, L"QV_轴网");
    const CGeAxis::CGeAxisDimensionArrow arrow({1, 2, 0}, {1, 0, 0}, L"", 0x410, L"B");
    EXPECT_EQ(arrow.GetText1(), L"B");
    EXPECT_EQ(arrow.m_strText2, L"B");
    const CGeAxis::CGeAxisDimension dim({0, 0, 0}, {1, 0, 0}, L"", 0x408, L"1", L"2");
    EXPECT_EQ(dim.GetText1(), L"1");
    EXPECT_EQ(dim.m_strText2, L"2");
}

TEST(GeAxisTest, TransformByAxisAngleSkewsTheDepthDirection)
{
    const double s60 = std::sin(60.0 / 180.0 * 3.141592653589793);
    const struct {
        float angle;
        AcGePoint3d base;
        AcGePoint3d point;
        AcGePoint3d skewed;
    } cases[] = {
        {90.0f, {0, 0, 0}, {1000, 2000, 7}, {1000, 2000, 7}},
        {60.0f, {0, 0, 0}, {1000, 2000, 0}, {2000, 2000 * s60, 0}},
        {60.0f, {0, 0, 0}, {-500, 0, 0}, {-500, 0, 0}},
        {60.0f, {100, 100, 0}, {1100, 2100, 0}, {2100, 100 + 2000 * s60, 0}},
        {120.0f, {0, 0, 0}, {0, 1000, 0}, {-500, 1000 * s60, 0}},
    };
    ProbeAxis axis;
    for (const auto& c : cases) {
        AcGePoint3d p = c.point;
        axis.TransformBy_XYAngle(c.base, p, c.angle);
        EXPECT_NEAR(p.x, c.skewed.x, 1e-9);
        EXPECT_NEAR(p.y, c.skewed.y, 1e-9);
        EXPECT_NEAR(p.z, c.skewed.z, 1e-9);
    }
}

TEST(GeAxisTest, DuplicateTestsCompareExactly)
{
    ProbeAxis axis;
    axis.addLine(L"A");
    axis.addExtension(L"3", 0x202);
    const AcGePoint3d a(0, 1500, 0);
    const AcGePoint3d b(3000, 1500, 0);
    axis.addDimension(a, b);
    axis.addArrow({5, 5, 0}, 0x1040);

    EXPECT_EQ(axis.IsLineExist(L"A"), 1);
    EXPECT_EQ(axis.IsLineExist(L"a"), 0);
    EXPECT_EQ(axis.IsLineExist(L""), 0);
    EXPECT_EQ(axis.IsDimensionExist(a, b), 1);
    EXPECT_EQ(axis.IsDimensionExist(b, a), 1);
    EXPECT_EQ(axis.IsDimensionExist(a, {3000, 1500.001, 0}), 0);
    EXPECT_EQ(axis.IsDimLineExist(L"3", static_cast<CGeAxis::AxisLineType>(0x202)), 1);
    EXPECT_EQ(axis.IsDimLineExist(L"3", static_cast<CGeAxis::AxisLineType>(0x402)), 0);
    EXPECT_EQ(axis.IsArrowExist({5, 5, 0}), 1);
    EXPECT_EQ(axis.IsArrowExist({5, 5 + 1e-12, 0}), 1);
    EXPECT_EQ(axis.IsArrowExist({5, 5.001, 0}), 0);
}

TEST(GeAxisTest, IncreaseAxisNumStepsPlainIntegersAndSingleLetters)
{
    const struct {
        const wchar_t* number;
        const wchar_t* next;
    } cases[] = {
        {L"12", L"13"}, {L"9", L"10"}, {L"-1", L"0"}, {L"C", L"D"}, {L"H", L"I"}, {L"y", L"z"},
        {L"Y", L"Z"}, {L"z", L"-1"}, {L"Z", L"-1"}, {L"AB", L"-1"}, {L"1/2", L"-1"}, {L"A1", L"-1"},
        {L"", L"-1"}, {L"2147483647", L"-1"},
    };
    ProbeAxis axis;
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.number).ToUtf8());
        EXPECT_EQ(axis.IncreaseAxisNum(c.number), c.next);
    }
}

} // namespace
