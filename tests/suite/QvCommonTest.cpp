#include "base/QvCommon.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

TEST(QvCommonTest, CompareDblAbsorbsSmallDifferences)
{
    const struct {
        double a;
        double b;
        int sign;
    } cases[] = {
        {1.0, 1.0, 0},
        {1.0, 1.04, 0},
        {1.04, 1.0, 0},
        {1.0, 1.06, -1},
        {1.06, 1.0, 1},
        {-3000.0, 3000.0, -1},
        // a side read in single precision against the same length given whole
        {3 * static_cast<double>(33333.3f), static_cast<double>(99999.9f), 0},
        {3 * static_cast<double>(10000.1f), static_cast<double>(30000.3f), 0},
        {6000.0, 6000.1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        const int answer = qvcommon::CompareDbl(c.a, c.b);
        EXPECT_EQ((answer > 0) - (answer < 0), c.sign);
    }
    EXPECT_GT(qvcommon::CompareDbl(std::nan(""), 0.0), 0);
}

TEST(QvCommonTest, LookUpStringArrayFindsTheFirstExactEntry)
{
    CStringArray array;
    for (const wchar_t* text : {L"A", L"", L"b", L"A", L""})
        array.Add(text);
    EXPECT_EQ(qvcommon::LookUpStringArray(array, L"A"), 0);
    EXPECT_EQ(qvcommon::LookUpStringArray(array, L""), 1);
    EXPECT_EQ(qvcommon::LookUpStringArray(array, L"b"), 2);
    EXPECT_EQ(qvcommon::LookUpStringArray(array, L"B"), -1);
    EXPECT_EQ(qvcommon::LookUpStringArray(array, L"a"), -1);
    EXPECT_EQ(qvcommon::LookUpStringArray(array, L" A"), -1);
    EXPECT_EQ(qvcommon::LookUpStringArray(CStringArray(), L""), -1);
}

TEST(QvCommonTest, IsNumericAcceptsSignedDecimalNumbersOnly)
{
    const struct {
        const wchar_t* text;
        bool numeric;
    } cases[] = {
        {L"12", true},   {L"-3", true},     {L"+4", true},  {L"0", true},   {L"1.5", true},  {L".5", true},
        {L"5.", true},   {L"", false},      {L"-", false},  {L".", false},  {L"A", false},   {L"1A", false},
        {L"1/2", false}, {L"1.2.3", false}, {L" 1", false}, {L"1 ", false}, {L"1e3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(qvcommon::IsNumeric(c.text), c.numeric);
    }
}

TEST(QvCommonTest, CStrWritesPlainDecimal)
{
    EXPECT_EQ(qvcommon::CStr(0), L"0");
    EXPECT_EQ(qvcommon::CStr(-42), L"-42");
    EXPECT_EQ(qvcommon::CStr(INT_MAX), L"2147483647");
    EXPECT_EQ(qvcommon::CStr(INT_MIN), L"-2147483648");
}

TEST(QvCommonTest, RoundingAndTrimmedTexts)
{
    EXPECT_EQ(qvcommon::GetNear(2.5), 3);
    EXPECT_EQ(qvcommon::GetNear(-2.5), -3);
    EXPECT_EQ(qvcommon::GetNear(1e12), INT_MAX);
    EXPECT_EQ(qvcommon::GetNear(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(qvcommon::GetNear(59.96, 1), 60.0);
    EXPECT_DOUBLE_EQ(qvcommon::GetNear(12.34, 1), 12.3);
    const struct {
        double value;
        const wchar_t* text;
    } texts[] = {{3000.0, L"3000"}, {2.5, L"2.5"}, {0.0, L"0"}, {-0.0001, L"0"}, {1250.5004, L"1250.5"}, {10.0, L"10"}};
    for (const auto& t : texts)
        EXPECT_EQ(qvcommon::SimpleStr(t.value, 3), t.text) << t.value;
}

TEST(QvCommonTest, SplitKeepsEmptyPieces)
{
    CStringArray parts;
    parts.Add(L"kept");
    qvcommon::Split(L"QV_轴网,,QV_轴网dim", L",", parts);
    ASSERT_EQ(parts.GetSize(), 4);
    EXPECT_EQ(parts[1], L"QV_轴网");
    EXPECT_EQ(parts[2], L"");
    EXPECT_EQ(parts[3], L"QV_轴网dim");
    qvcommon::Split(L"", L",", parts);
    EXPECT_EQ(parts.GetSize(), 4);
}

} // namespace

namespace {

TEST(QvCommonTest, SplitAppendsThePiecesBetweenSeparators)
{
    const struct {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<const wchar_t*> pieces;
    } cases[] = {
        {L"1~2,A~B", L",", {L"1~2", L"A~B"}},
        {L"1~2", L",", {L"1~2"}},
        {L"a,,b,", L",", {L"a", L"", L"b", L""}},
        {L",", L",", {L"", L""}},
        {L"", L",", {}},
        {L"3外", L"~", {L"3外"}},
        {L"ab", L"", {L"ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        CStringArray pieces;
        pieces.Add(L"kept");
        qvcommon::Split(c.text, c.separator, pieces);
        ASSERT_EQ(pieces.GetSize(), static_cast<int>(c.pieces.size()) + 1);
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(pieces[static_cast<int>(i) + 1], CString(c.pieces[i]));
    }
}

TEST(QvCommonTest, SimpleStrTrimsTrailingZerosAndPoint)
{
    const struct {
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {1570.7963267948966, 3, L"1570.796"},
        {1000.0, 3, L"1000"},
        {0.5, 3, L"0.5"},
        {2.0005, 3, L"2.001"},
        {1999.9996, 3, L"2000"},
        {-12.25, 3, L"-12.25"},
        {-0.0001, 3, L"0"},
        {0.0, 3, L"0"},
        {100.0, 0, L"100"},
        {3.14159, 2, L"3.14"},
        {std::nan(""), 3, L""},
        {HUGE_VAL, 3, L""},
        {-HUGE_VAL, 3, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
        EXPECT_EQ(qvcommon::SimpleStr(c.value, c.decimals), CString(c.text));
    }
}

} // namespace

TEST(QvCommonTest, GetPositiveVectorTurnsAVectorToPointRightOrElseUp)
{
    struct Case {
        AcGeVector3d in, out;
    };
    const Case cases[] = {
        {{1, 0, 0}, {1, 0, 0}},
        {{-1, 0, 0}, {1, 0, 0}},
        {{-1, 5, 0}, {1, -5, 0}},
        {{0, -1, 0}, {0, 1, 0}},
        {{1e-7, -1, 0}, {-1e-7, 1, 0}},
        {{0, 2, 0}, {0, 2, 0}},
        {{1e-7, 1e-7, 3}, {1e-7, 1e-7, 3}}, // too short in x and y: unchanged
    };
    for (const Case& c : cases) {
        const AcGeVector3d v = qvcommon::GetPositiveVector(c.in, 1e-6);
        EXPECT_EQ(v.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(v.y, c.out.y) << c.in.x << "," << c.in.y;
        EXPECT_EQ(v.z, c.out.z);
    }
}
