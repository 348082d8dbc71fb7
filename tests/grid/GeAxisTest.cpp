#include "GeAxisTestSupport.h"

#include "grid/GeAxis.h"
#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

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

// A definition of either kind, analysed by the generator of its kind.
using AnyGrid = std::variant<CAxisXML_Line, CAxisXML_Arc>;

template <class Check>
void analysed(const AnyGrid& grid, double step, Check check)
{
    std::visit(
        [&](const auto& definition) {
            using Definition = std::decay_t<decltype(definition)>;
            using Generator = std::conditional_t<std::is_same_v<Definition, CAxisXML_Line>, CGeAxis_Line, CGeAxis_Arc>;
            Generated<Generator, Definition> g(definition, step);
            check(static_cast<CGeAxis&>(g.generator));
        },
        grid);
}

const char* kindOf(const AnyGrid& grid) { return std::holds_alternative<CAxisXML_Line>(grid) ? "straight" : "arc"; }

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

// Points on both sides of cell borders of the tolerance's size, at magnitudes
// where the doubles are finer and coarser than the tolerance.
std::vector<AcGePoint3d> pointsNearCellBorders(std::mt19937& random, int count)
{
    const double tol = AcGeContext::gTol.equalPoint();
    const double magnitudes[] = {0.0, 1e-3, 1.0, 3000.0, 1e5, 999900.0, -1e6, 1e9, -3e12};
    const double offsets[] = {-1.5, -1.0, -0.999, -0.5, 0.0, 0.5, 0.999, 1.0, 1.001, 1.5, 2.0};
    std::uniform_int_distribution<int> magnitude(0, static_cast<int>(std::size(magnitudes)) - 1);
    std::uniform_int_distribution<int> offset(0, static_cast<int>(std::size(offsets)) - 1);
    std::uniform_int_distribution<int> ulps(-2, 2);
    auto coordinate = [&](double base) {
        double v = base + offsets[offset(random)] * tol;
        for (int u = ulps(random); u != 0; u += u > 0 ? -1 : 1)
            v = std::nextafter(v, u > 0 ? 1e300 : -1e300);
        return v;
    };
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < count; ++i) {
        const double x = magnitudes[magnitude(random)];
        const double y = magnitudes[magnitude(random)];
        points.emplace_back(coordinate(x), coordinate(y), coordinate(0.0));
    }
    return points;
}

template <class Records, class Matches>
int walk(const Records& records, Matches matches)
{
    for (const auto& r : records) {
        if (matches(r))
            return 1;
    }
    return 0;
}

TEST(GeAxisTest, DuplicatePointTestsAnswerAsAWalkOfTheListDoes)
{
    std::mt19937 random(20261231);
    ProbeAxis axis;
    const std::vector<AcGePoint3d> stored = pointsNearCellBorders(random, 400);
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
        axis.addArrow(stored[i], 0x210);
        axis.addDimension(stored[i], stored[i + 1]);
    }
    std::vector<AcGePoint3d> queries = pointsNearCellBorders(random, 2000);
    queries.insert(queries.end(), stored.begin(), stored.end());
    int found = 0;
    for (std::size_t i = 0; i + 1 < queries.size(); ++i) {
        const AcGePoint3d& p = queries[i];
        const AcGePoint3d& q = queries[i + 1];
        const int arrow = walk(axis.GetArrows(), [&](const auto& r) { return r.m_ptPoint.isEqualTo(p); });
        const int dimension = walk(axis.GetDimensions(), [&](const auto& r) {
            return (r.m_ptFirst.isEqualTo(p) && r.m_ptSecond.isEqualTo(q)) ||
                   (r.m_ptFirst.isEqualTo(q) && r.m_ptSecond.isEqualTo(p));
        });
        ASSERT_EQ(axis.IsArrowExist(p), arrow) << i;
        ASSERT_EQ(axis.IsDimensionExist(p, q), dimension) << i;
        found += arrow;
    }
    // The table reaches both answers.
    EXPECT_GT(found, 100);
    EXPECT_LT(found, static_cast<int>(queries.size()) - 100);
}

TEST(GeAxisTest, DuplicateTestsSeeRecordsAppendedAfterAnEarlierTest)
{
    ProbeAxis axis;
    const AcGePoint3d a(0, 1500, 0);
    const AcGePoint3d b(3000, 1500, 0);
    EXPECT_EQ(axis.IsLineExist(L"1"), 0);
    EXPECT_EQ(axis.IsDimLineExist(L"1", static_cast<CGeAxis::AxisLineType>(0x202)), 0);
    EXPECT_EQ(axis.IsDimensionExist(a, b), 0);
    EXPECT_EQ(axis.IsArrowExist(a), 0);
    axis.addLine(L"1");
    axis.addExtension(L"1", 0x202);
    axis.addDimension(b, a);
    axis.addArrow(a, 0x210);
    EXPECT_EQ(axis.IsLineExist(L"1"), 1);
    EXPECT_EQ(axis.IsDimLineExist(L"1", static_cast<CGeAxis::AxisLineType>(0x202)), 1);
    EXPECT_EQ(axis.IsDimLineExist(L"1", static_cast<CGeAxis::AxisLineType>(0x402)), 0);
    axis.addExtension(L"1", 0x402);
    EXPECT_EQ(axis.IsDimLineExist(L"1", static_cast<CGeAxis::AxisLineType>(0x402)), 1);
    EXPECT_EQ(axis.IsDimensionExist(a, b), 1);
    EXPECT_EQ(axis.IsArrowExist(a), 1);
    EXPECT_EQ(axis.IsArrowExist(b), 0);
}

// Restores the global tolerance at the end of the scope.
class ToleranceScope {
public:
    explicit ToleranceScope(double equalPoint) : m_saved(AcGeContext::gTol)
    {
        AcGeContext::gTol.setEqualPoint(equalPoint);
    }
    ~ToleranceScope() { AcGeContext::gTol = m_saved; }
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

private:
    AcGeTol m_saved;
};

TEST(GeAxisTest, DuplicatePointTestsFollowTheGlobalTolerance)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ProbeAxis axis;
    axis.addArrow({0, 0, 0}, 0x210);
    axis.addArrow({nan, 0, 0}, 0x210);
    axis.addArrow({inf, 0, 0}, 0x210);
    const struct {
        double equalPoint;
        AcGePoint3d query;
        int found;
    } cases[] = {
        {1e-10, {1e-3, 0, 0}, 0},     {1e-2, {1e-3, 0, 0}, 1},        {1e-2, {0, 0, -0.0099}, 1},
        {1e-2, {0.007, 0.007, 0}, 1}, {1e-2, {0.0071, 0.0072, 0}, 0}, {0.0, {0, 0, 0}, 1},
        {0.0, {1e-300, 0, 0}, 1},     {0.0, {1e-100, 0, 0}, 0},       {-1.0, {0, 0, 0}, 0},
        {1e-10, {nan, 0, 0}, 0},      {1e-10, {inf, 0, 0}, 0},        {inf, {inf, 0, 0}, 1},
        {inf, {-1e300, 5, 0}, 1},     {1e-10, {1e-11, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.equalPoint << " " << c.query.x << " " << c.query.y);
        const ToleranceScope tolerance(c.equalPoint);
        EXPECT_EQ(axis.IsArrowExist(c.query), c.found);
    }
}

TEST(GeAxisTest, IncreaseAxisNumStepsPlainIntegersAndSingleLetters)
{
    const struct {
        const wchar_t* number;
        const wchar_t* next;
    } cases[] = {
        {L"12", L"13"},  {L"9", L"10"},  {L"-1", L"0"}, {L"C", L"D"},           {L"H", L"I"},
        {L"y", L"z"},    {L"Y", L"Z"},   {L"z", L"-1"}, {L"Z", L"-1"},          {L"AB", L"-1"},
        {L"1/2", L"-1"}, {L"A1", L"-1"}, {L"", L"-1"},  {L"2147483647", L"-1"},
    };
    ProbeAxis axis;
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.number).ToUtf8());
        EXPECT_EQ(axis.IncreaseAxisNum(c.number), c.next);
    }
}

// Each corner or centre choice of either kind; a choice out of range takes
// the first.
TEST(GeAxisTest, InsertPointFollowsTheChoice)
{
    const AnyGrid straight = lineGrid({{L"3000", L"3", L"1", L"4"}}, {{L"6000", L"1", L"A", L"B"}}, {}, {});
    const AnyGrid arc = arcGrid({{L"90", L"1", L"1", L"2"}}, {{L"3000", L"1", L"A", L"B"}});
    const struct {
        const AnyGrid& grid;
        int originAt;
        double x;
        double y;
    } cases[] = {
        {straight, 0, 0, 0},    {straight, 1, 0, 6000}, {straight, 2, 9000, 6000},
        {straight, 3, 9000, 0}, {straight, 4, 0, 0},    {straight, -1, 0, 0},
        {arc, 0, 0, 0},         {arc, 1, 5000, 0},      {arc, 2, 8000, 0},
        {arc, 3, 0, 8000},      {arc, 4, 0, 5000},      {arc, 5, 0, 0},
        {arc, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kindOf(c.grid)) + " " + std::to_string(c.originAt));
        AnyGrid grid = c.grid;
        std::visit([&](auto& definition) { definition.SetOriginAt(c.originAt); }, grid);
        analysed(grid, 500.0, [&](CGeAxis& generator) {
            EXPECT_NEAR(generator.GetInsertPoint().x, c.x, 1e-9);
            EXPECT_NEAR(generator.GetInsertPoint().y, c.y, 1e-9);
        });
    }
}

TEST(GeAxisTest, OutOfRangeInputsGiveNoRecords)
{
    const auto straight = [](const wchar_t* spacing, const wchar_t* count) -> AnyGrid {
        return lineGrid({{spacing, count, L"1", L"3"}}, {{L"6000", L"1", L"A", L"B"}}, {}, {});
    };
    const auto arc = [](const wchar_t* angle, const wchar_t* angleCount, const wchar_t* depth,
                        const wchar_t* depthCount) -> AnyGrid {
        return arcGrid({{angle, angleCount, L"1", L"2"}}, {{depth, depthCount, L"A", L"B"}});
    };
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        AnyGrid grid;
        double step;
    } cases[] = {
        {"10,001 positions on one side", straight(L"300", L"10000"), 500},
        {"a count beyond int", straight(L"300", L"99999999999"), 500},
        {"a spacing beyond float", straight(L"1e39", L"1"), 500},
        {"a side longer than int", straight(L"3000000000", L"1"), 500},
        {"an offset step beyond int", straight(L"3000", L"2"), 1e10},
        {"a negative offset step beyond int", straight(L"3000", L"2"), -1e10},
        {"an infinite offset step", straight(L"3000", L"2"), inf},
        {"an offset step of no number", straight(L"3000", L"2"), std::nan("")},
        {"10,001 radial lines", arc(L"0.01", L"10000", L"3000", L"1"), 500},
        {"10,001 arcs", arc(L"90", L"1", L"1", L"10000"), 500},
        {"an angle count beyond int", arc(L"90", L"99999999999", L"3000", L"1"), 500},
        {"an angle beyond float", arc(L"1e39", L"1", L"3000", L"1"), 500},
        {"a depth beyond float", arc(L"90", L"1", L"1e39", L"1"), 500},
        {"a total depth beyond float", arc(L"90", L"1", L"3e38", L"9"), 500},
        {"an arc offset step beyond int", arc(L"90", L"1", L"3000", L"1"), 1e10},
        {"an arc offset step of no number", arc(L"90", L"1", L"3000", L"1"), std::nan("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kindOf(c.grid)) + ": " + c.name);
        analysed(c.grid, c.step, [](CGeAxis& generator) { EXPECT_TRUE(allEmpty(generator)); });
    }
}

} // namespace
