#include "support/AxisXMLTestRows.h"

#include "grid/AxisXML_Line.h"

#include "hooks/CommandLine.h"
#include "logicdata/UIFunction.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace axistest;

using AxisXML_LineTest = BoxesTest;

// The stored format, frozen: a change here breaks every saved definition.
TEST_F(AxisXML_LineTest, ADefaultRecordSavesTheFrozenText)
{
    CAxisXML_Line grid;
    const CString golden =
        L"<DataSet>\n"
        L"<Row name=\"AxisType\" value1=\"0\" value2=\"\" value3=\"\" description=\"轴网类型:0 直线轴网 1 弧形轴网\" "
        L"/>\n"
        L"<Row name=\"AxisAngle\" value1=\"90.00\" value2=\"\" value3=\"\" description=\"纵横轴夹角\" />\n"
        L"<Row name=\"RotateAngle\" value1=\"0.00\" value2=\"\" value3=\"\" description=\"网轴旋转角度\" />\n"
        L"<Row name=\"OriginAt\" value1=\"0\" value2=\"\" value3=\"\" description=\"插入点\" />\n"
        L"<Row name=\"AutoZH\" value1=\"0\" value2=\"\" value3=\"\" description=\"自动排轴号( 3位的二进制abc,"
        L"a表示是否自动排序 b表示是否正向排序 c表示是否反向排序)\" />\n"
        L"<Row name=\"xkjxml\" value1=\"\" value2=\"1\" value3=\"\" description=\"下开间xml\" />\n"
        L"<Row name=\"zjsxml\" value1=\"\" value2=\"1\" value3=\"\" description=\"左进深xml\" />\n"
        L"<Row name=\"skjxml\" value1=\"\" value2=\"1\" value3=\"\" description=\"上开间xml\" />\n"
        L"<Row name=\"yjsxml\" value1=\"\" value2=\"1\" value3=\"\" description=\"右进深xml\" />\n"
        L"</DataSet>\n";
    EXPECT_EQ(saved(grid), golden);

    const CString page = pageText({{L"3000", L"2", L"1", L"3"}});
    EXPECT_EQ(page, L"<DataSet>\n<Row xh=\"1\" axisjj=\"3000\" num=\"2\" qsaxis=\"1\" zzaxis=\"3\" angle=\"\" "
                    L"radiusjs=\"\" />\n</DataSet>\n");
}

TEST_F(AxisXML_LineTest, SavedValuesAreFormattedAndFlagsWrittenAsOneOrZero)
{
    CAxisXML_Line grid;
    grid.SetAxisAngle(89.999f);
    grid.SetRotateAngle(-12.345f);
    grid.SetOriginAt(2);
    grid.SetAutoZH(6);
    grid.SetXKJXML(L"下开间 text");
    grid.SetSKJShow(0);
    grid.SetZJSShow(5);
    const auto rows = rowsOf(saved(grid));
    ASSERT_EQ(rows.size(), 9u);
    const struct {
        const wchar_t* name;
        const wchar_t* value1;
        const wchar_t* value2;
    } expected[] = {
        {L"AxisType", L"0", L""}, {L"AxisAngle", L"90.00", L""}, {L"RotateAngle", L"-12.35", L""},
        {L"OriginAt", L"2", L""}, {L"AutoZH", L"6", L""},        {L"xkjxml", L"下开间 text", L"1"},
        {L"zjsxml", L"", L"1"},   {L"skjxml", L"", L"0"},        {L"yjsxml", L"", L"1"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], expected[i].name);
        EXPECT_EQ(rows[i][1], expected[i].value1) << i;
        EXPECT_EQ(rows[i][2], expected[i].value2) << i;
        EXPECT_EQ(rows[i][3], L"");
    }
}

TEST_F(AxisXML_LineTest, ReadingConvertsTextsLikeTheRuntime)
{
    const struct {
        const wchar_t* angle;
        float expected;
    } angles[] = {{L"abc", 0.0f},  {L"", 0.0f},      {L"  60.5deg", 60.5f}, {L"nan", 0.0f},
                  {L"1e39", 0.0f}, {L"-1e39", 0.0f}, {L"inf", 0.0f},        {L"3.4e38", 3.4e38f}};
    for (const auto& a : angles) {
        CAxisXML_Line grid;
        grid.LoadFromXML(definitionText({{L"AxisAngle", a.angle}}));
        EXPECT_EQ(grid.GetAxisAngle(), a.expected) << CString(a.angle).ToUtf8();
    }
    for (const wchar_t* notOne : {L"", L"0", L"yes", L" 1", L"01", L"1.0", L"true"}) {
        CAxisXML_Line grid;
        grid.LoadFromXML(definitionText({{L"skjxml", L"", notOne}}));
        EXPECT_EQ(grid.IsSKJShow(), 0) << CString(notOne).ToUtf8();
    }
    CAxisXML_Line grid;
    grid.SetXKJShow(0);
    grid.LoadFromXML(definitionText({{L"XKJXML", L"", L"1"}, {L"OriginAt", L"2147483648"}}));
    EXPECT_EQ(grid.IsXKJShow(), 1);
    EXPECT_EQ(grid.GetOriginAt(), INT_MAX);
}

TEST_F(AxisXML_LineTest, APageRowLoadsItsPageAtOnce)
{
    CAxisXML_Line grid;
    grid.LoadFromXML(
        definitionText({{L"zjsxml", pageText({{L"6000", L"1", L"A", L"B"}, {L"2400", L"1", L"B", L"C"}}), L"1"}}));
    EXPECT_EQ(grid.GetGridRowCount(CAxisXML::PAGE_ZJS), 2);
    EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_ZJS, 1, L"zzaxis"), L"C");
    grid.SetZJSXML(L"<DataSet><Row num=\"1\"");
    EXPECT_EQ(grid.GetGridRowCount(CAxisXML::PAGE_ZJS), 0);
    EXPECT_EQ(grid.GetZJSXML(), L"<DataSet><Row num=\"1\"");
}

TEST_F(AxisXML_LineTest, AnEmptySideTakesTheLengthOfItsOppositeSide)
{
    CAxisXML_Line grid;
    grid.SetXKJXML(pageText({{L"3000", L"2", L"1", L"3"}, {L"3600", L"1", L"3", L"4"}}));
    EXPECT_EQ(grid.GetLengthOfJSOrKJ(CAxisXML::PAGE_SKJ), 9600.0);
    EXPECT_EQ(grid.GetLengthOfJSOrKJ(CAxisXML::PAGE_XKJ), 9600.0);
    EXPECT_EQ(grid.GetMaxLengthOfKJ(), 9600.0);
    EXPECT_EQ(grid.GetMaxLengthOfJS(), 0.0);

    grid.SetSKJXML(pageText({{L"2400.5", L"4", L"1", L"5"}}));
    EXPECT_EQ(grid.GetLengthOfJSOrKJ(CAxisXML::PAGE_SKJ), 9602.0);
    EXPECT_EQ(grid.GetMaxLengthOfKJ(), 9602.0);

    grid.SetZJSXML(pageText({{L"6000", L"1", L"A", L"B"}}));
    grid.SetYJSXML(pageText({{L"4000", L"2", L"A", L"C"}}));
    EXPECT_EQ(grid.GetMaxLengthOfJS(), 8000.0);
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
}

TEST_F(AxisXML_LineTest, LengthsThatAreNoUsableNumberAnswerZero)
{
    const struct {
        const wchar_t* spacing;
        const wchar_t* num;
    } cases[] = {{L"3000", L"2000000000"}, {L"1e39", L"1"}, {L"-1e39", L"1"}, {L"1e39", L"0"}, {L"3e9", L"1"}};
    for (const auto& c : cases) {
        CAxisXML_Line grid;
        grid.SetXKJXML(pageText({{c.spacing, c.num, L"1", L"2"}}));
        grid.SetSKJXML(pageText({{L"3000", L"1", L"1", L"2"}}));
        EXPECT_EQ(grid.GetLengthOfJSOrKJ(CAxisXML::PAGE_XKJ), 0.0) << CString(c.spacing).ToUtf8();
        EXPECT_EQ(grid.GetMaxLengthOfKJ(), 3000.0) << CString(c.spacing).ToUtf8();
    }
}

TEST_F(AxisXML_LineTest, FirstAndLastNumbersComeFromTheSideOrItsOpposite)
{
    CAxisXML_Line grid;
    grid.SetSKJXML(pageText({{L"3000", L"2", L"1", L"3"}, {L"3000", L"2", L"3", L"5"}}));
    CString first;
    CString last;
    EXPECT_EQ(grid.GetAxisNumofKJOrJS(CAxisXML::PAGE_XKJ, first, last), 1);
    EXPECT_EQ(first, L"1");
    EXPECT_EQ(last, L"5");
    first = last = L"";
    EXPECT_EQ(grid.GetAxisNumofKJ(first, last), 1);
    EXPECT_EQ(first, L"1");
    EXPECT_EQ(last, L"5");

    grid.SetXKJXML(pageText({{L"3000", L"1", L"2", L"3"}}));
    EXPECT_EQ(grid.GetAxisNumofKJ(first, last), 1);
    EXPECT_EQ(first, L"2");
    EXPECT_EQ(last, L"3");
    EXPECT_EQ(CommandLine::Transcript(), L"");
}

TEST_F(AxisXML_LineTest, NoNumbersWithoutRowsOnEitherSide)
{
    CAxisXML_Line grid;
    CString first = L"keep";
    CString last = L"these";
    EXPECT_EQ(grid.GetAxisNumofJS(first, last), 0);
    EXPECT_EQ(CommandLine::Transcript(), L"");
    EXPECT_EQ(grid.GetAxisNumofKJ(first, last), 0);
    EXPECT_EQ(CommandLine::Transcript(), L"\n CAxisXML_Line::GetAxisNumofKJ is error! ");
    EXPECT_EQ(grid.GetAxisNumofKJOrJS(CAxisXML::PAGE_YJS, first, last), 0);
    EXPECT_EQ(first, L"keep");
    EXPECT_EQ(last, L"these");

    grid.SetYJSXML(pageText({{L"6000", L"1", L"A", L"B"}}));
    EXPECT_EQ(grid.GetAxisNumofJS(first, last), 1);
    EXPECT_EQ(last, L"B");
}

TEST_F(AxisXML_LineTest, TheSmallestSpacingOfAPage)
{
    CAxisXML_Line grid;
    grid.SetZJSXML(pageText({{L"3000", L"1", L"A", L"B"}, {L"2400", L"1", L"B", L"C"}, {L"3600", L"1", L"C", L"D"}}));
    EXPECT_EQ(grid.GetMinLength(CAxisXML::PAGE_ZJS), 2400.0);
    EXPECT_EQ(grid.GetMinLength(CAxisXML::PAGE_YJS), 0.0);
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
}

TEST_F(AxisXML_LineTest, CellsAreReadByColumnNameInAnyCase)
{
    CAxisXML_Line grid;
    grid.SetSKJXML(pageText({{L"3600.5", L"3", L"1", L"4"}, {L"1200", L"1", L"4", L"5"}}));
    EXPECT_EQ(grid.GetGridValueAsFloat(CAxisXML::PAGE_SKJ, 0, L"AXISJJ"), 3600.5f);
    EXPECT_EQ(grid.GetGridValueAsInteger(CAxisXML::PAGE_SKJ, 0, L"Num"), 3);
    EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_SKJ, 1, L"QSAxis"), L"4");
    EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_SKJ, 1, L"angle"), L"");
    EXPECT_EQ(grid.GetGridValueAsInteger(CAxisXML::PAGE_SKJ, 1, L"zzaxis"), 5);
}

TEST_F(AxisXML_LineTest, PagesOutsideTheStraightSidesAreRefused)
{
    CAxisXML_Line grid = straightExample();
    const CString before = saved(grid);
    for (int page : {-1, 4, 5, 99, INT_MIN}) {
        const auto p = static_cast<CAxisXML::PAGE>(page);
        MessageBoxLog::Clear();
        EXPECT_EQ(grid.GetGridRowCount(p), -1);
        EXPECT_EQ(grid.GetGridValueAsInteger(p, 0, L"num"), -1);
        EXPECT_EQ(grid.GetGridValueAsFloat(p, 0, L"axisjj"), -1.0f);
        EXPECT_EQ(grid.GetGridValueAsString(p, 0, L"qsaxis"), L"");
        EXPECT_EQ(boxTexts(), (Texts{L"页号出错!", L"GetGridValueAsInteger页号出错!", L"GetGridValueAsFloat页号出错!",
                                     L"GetGridValueAsString页号出错!"}));

        MessageBoxLog::Clear();
        EXPECT_EQ(grid.GetLengthOfJSOrKJ(p), 0.0);
        EXPECT_EQ(boxTexts(), (Texts{L"页号出错!", L"页号出错!"}));

        MessageBoxLog::Clear();
        CString first = L"f";
        CString last = L"l";
        EXPECT_EQ(grid.GetAxisNumofKJOrJS(p, first, last), 0);
        EXPECT_EQ(first + last, L"fl");
        EXPECT_EQ(grid.GetMinLength(p), 0.0);
        EXPECT_EQ(boxTexts(), (Texts{L"页号出错!", L"页号出错!"}));
    }
    EXPECT_EQ(saved(grid), before);
}

TEST_F(AxisXML_LineTest, CellsThatCannotBeReadShowTheKindsMessage)
{
    CAxisXML_Line grid = straightExample();
    const CString before = saved(grid);
    const struct {
        int row;
        const wchar_t* column;
    } cases[] = {{-1, L"num"}, {4, L"num"}, {INT_MAX, L"num"}, {INT_MIN, L"num"}, {0, L"unknown"}, {0, L""}};
    for (const auto& c : cases) {
        MessageBoxLog::Clear();
        EXPECT_EQ(grid.GetGridValueAsInteger(CAxisXML::PAGE_XKJ, c.row, c.column), -1);
        EXPECT_EQ(grid.GetGridValueAsFloat(CAxisXML::PAGE_XKJ, c.row, c.column), -1.0f);
        EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_XKJ, c.row, c.column), L"");
        EXPECT_EQ(boxTexts(),
                  (Texts{L"CAxisXML_Line::GetGridValueAsInteger出错", L"CAxisXML_Line::GetGridValueAsFloat出错",
                         L"CAxisXML_Line::GetGridValueAsString出错"}))
            << c.row;
    }
    EXPECT_EQ(saved(grid), before);
}

TEST_F(AxisXML_LineTest, CopiesSaveTheSameTextAsTheirSource)
{
    CAxisXML_Line source = straightExample();
    source.SetOriginAt(1);
    source.SetAutoZH(5);
    const CAxisXML_Line copy(source);
    CAxisXML_Line copied = copy;
    EXPECT_EQ(saved(copied), saved(source));

    CAxisXML_Line assigned;
    assigned.SetAxisAngle(45.0f);
    assigned = source;
    EXPECT_EQ(saved(assigned), saved(source));
    EXPECT_EQ(assigned.GetGridRowCount(CAxisXML::PAGE_YJS), 4);
    EXPECT_EQ(assigned.GetGridValueAsString(CAxisXML::PAGE_YJS, 2, L"qsaxis"), L"1/B");
}

TEST_F(AxisXML_LineTest, AssigningARecordToItselfKeepsItsRows)
{
    CAxisXML_Line grid = straightExample();
    const CString before = saved(grid);
    CAxisXML_Line& same = grid;
    grid = same;
    EXPECT_EQ(saved(grid), before);
    EXPECT_EQ(grid.GetGridRowCount(CAxisXML::PAGE_XKJ), 4);
}

TEST_F(AxisXML_LineTest, ResetRestoresTheDefaults)
{
    CAxisXML_Line grid = straightExample();
    grid.SetOriginAt(3);
    grid.SetAutoZH(7);
    grid.Reset();
    EXPECT_EQ(saved(grid), saved(*std::make_unique<CAxisXML_Line>()));
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(grid.GetGridRowCount(static_cast<CAxisXML::PAGE>(page)), 0);
}
