#include "base/QvCommon.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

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
        {L"12", true}, {L"-3", true}, {L"+4", true}, {L"0", true}, {L"1.5", true}, {L".5", true}, {L"5.", true},
        {L"", false}, {L"-", false}, {L".", false}, {L"A", false}, {L"1A", false}, {L"1/2", false},
        {L"1.2.3", false}, {L" 1", false}, {L"1 ", false}, {L"1e3", false},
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
