#include "support/AxisXMLTestRows.h"

#include "grid/AxisXML_Arc.h"

#include "logicdata/UIFunction.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace axistest;

using AxisXML_ArcTest = BoxesTest;

TEST_F(AxisXML_ArcTest, ADefaultRecordSavesItsNineRows)
{
    CAxisXML_Arc grid;
    const auto rows = rowsOf(saved(grid));
    const struct {
        const wchar_t* name;
        const wchar_t* value1;
        const wchar_t* value2;
        const wchar_t* description;
    } expected[] = {
        {L"AxisType", L"1", L"", L"轴网类型:0 直线轴网 1 弧形轴网"},
        {L"RotateAngle", L"0.00", L"", L"网轴旋转角度"},
        {L"OriginAt", L"0", L"", L"插入点"},
        // No closing parenthesis in the arc kind's text.
        {L"AutoZH", L"0", L"", L"自动排轴号( 3位的二进制abc,a表示是否自动排序 b表示是否正向排序 c表示是否反向排序"},
        {L"MinRadius", L"0.000", L"", L"起始半径"},
        {L"AlignStyle", L"0", L"", L"轴网对齐方式 0:无对齐方式 1按X对齐 2按Y对齐"},
        {L"YXJxml", L"", L"1", L"圆心角xml"},
        {L"RadiusJSxml", L"", L"1", L"进深xml"},
        {L"JSBZAt", L"0", L"", L"进深标注的位置：0:起始端,1终止端"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], (std::vector<CString>{expected[i].name, expected[i].value1, expected[i].value2, L"",
                                                 expected[i].description}))
            << i;
    }
}

TEST_F(AxisXML_ArcTest, SettingsAreFormattedAndReadBack)
{
    CAxisXML_Arc grid = arcExample();
    grid.SetMinRadius(1234.5678f);
    grid.SetAlignStyle(2);
    grid.SetOriginAt(4);
    grid.SetAutoZH(5);
    grid.SetRadiusJSShow(0);
    const CString text = saved(grid);
    const auto rows = rowsOf(text);
    EXPECT_EQ(rows[4][1], L"1234.568");
    EXPECT_EQ(rows[7][2], L"0");

    CAxisXML_Arc back;
    back.LoadFromXML(text);
    EXPECT_EQ(back.GetMinRadius(), 1234.568f);
    EXPECT_EQ(back.GetAlignStyle(), 2);
    EXPECT_EQ(back.GetOriginAt(), 4);
    EXPECT_EQ(back.GetAutoZH(), 5);
    EXPECT_EQ(back.GetJSBZAt(), 1);
    EXPECT_EQ(back.IsYXJShow(), 1);
    EXPECT_EQ(back.IsRadiusJSShow(), 0);
    EXPECT_EQ(back.GetYXJXML(), grid.GetYXJXML());
    EXPECT_EQ(saved(back), text);
}

TEST_F(AxisXML_ArcTest, TheDimensionSideIsReadOnlyFromItsRow)
{
    CAxisXML_Arc grid;
    grid.LoadFromXML(definitionText({{L"AxisType", L"1"}, {L"JSBZAt", L"1"}}));
    EXPECT_EQ(grid.GetJSBZAt(), 1);
    grid.LoadFromXML(definitionText({{L"AxisType", L"1"}, {L"MinRadius", L"100"}}));
    EXPECT_EQ(grid.GetJSBZAt(), 1);
    EXPECT_EQ(grid.GetMinRadius(), 100.0f);
}

TEST_F(AxisXML_ArcTest, TotalsAreTruncatedTowardZero)
{
    CAxisXML_Arc grid;
    grid.SetYXJXML(pageText({{L"30", L"3", L"1", L"4"}, {L"22.5", L"1", L"4", L"5"}}, Spacing::Angle));
    grid.SetRadiusJSXML(pageText({{L"-1000.5", L"1", L"A", L"B"}}, Spacing::RadialDepth));
    EXPECT_EQ(grid.GetMaxLengthOfYXJ(), 112);
    EXPECT_EQ(grid.GetMaxLengthOfJS(), -1000);

    CAxisXML_Arc example = arcExample();
    EXPECT_EQ(example.GetMaxLengthOfYXJ(), 120);
    EXPECT_EQ(example.GetMaxLengthOfJS(), 10500);
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
}

TEST_F(AxisXML_ArcTest, TotalsThatDoNotFitAnIntAnswerZero)
{
    const struct {
        const wchar_t* spacing;
        const wchar_t* num;
    } cases[] = {{L"3000", L"2000000000"}, {L"1e39", L"1"}, {L"-1e39", L"2"}, {L"1e39", L"0"}, {L"-3e9", L"1"}};
    for (const auto& c : cases) {
        CAxisXML_Arc grid;
        grid.SetYXJXML(pageText({{c.spacing, c.num, L"1", L"2"}}, Spacing::Angle));
        grid.SetRadiusJSXML(pageText({{c.spacing, c.num, L"A", L"B"}}, Spacing::RadialDepth));
        EXPECT_EQ(grid.GetMaxLengthOfYXJ(), 0) << CString(c.spacing).ToUtf8();
        EXPECT_EQ(grid.GetMaxLengthOfJS(), 0) << CString(c.spacing).ToUtf8();
    }
}

TEST_F(AxisXML_ArcTest, TheSmallestSpacingOfEachPage)
{
    CAxisXML_Arc grid;
    grid.SetRadiusJSXML(pageText({{L"3000", L"1", L"A", L"B"}, {L"1500", L"2", L"B", L"D"}}, Spacing::RadialDepth));
    grid.SetYXJXML(
        pageText({{L"30", L"1", L"1", L"2"}, {L"12.5", L"1", L"2", L"3"}, {L"45", L"1", L"3", L"4"}}, Spacing::Angle));
    EXPECT_EQ(grid.GetMinLength(CAxisXML::PAGE_RADIUSJS), 1500.0);
    EXPECT_EQ(grid.GetMinLength(CAxisXML::PAGE_YXJ), 12.5);
    EXPECT_EQ(CAxisXML_Arc().GetMinLength(CAxisXML::PAGE_YXJ), 0.0);
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
}

TEST_F(AxisXML_ArcTest, PagesOtherThanTheArcPagesAreRefused)
{
    CAxisXML_Arc grid = arcExample();
    const CString before = saved(grid);
    for (int page : {0, 1, 2, 3, 6, -1, INT_MAX}) {
        const auto p = static_cast<CAxisXML::PAGE>(page);
        MessageBoxLog::Clear();
        EXPECT_EQ(grid.GetGridRowCount(p), -1);
        EXPECT_EQ(grid.GetGridValueAsInteger(p, 0, L"num"), -1);
        EXPECT_EQ(grid.GetGridValueAsFloat(p, 0, L"angle"), -1.0f);
        EXPECT_EQ(grid.GetGridValueAsString(p, 0, L"qsaxis"), L"");
        EXPECT_EQ(grid.GetMinLength(p), 0.0);
        EXPECT_EQ(boxTexts(), (Texts{L"页号出错!", L"GetGridValueAsInteger页号出错!", L"GetGridValueAsFloat页号出错!",
                                     L"GetGridValueAsString页号出错!", L"页号出错!"}));
    }
    EXPECT_EQ(saved(grid), before);
}

TEST_F(AxisXML_ArcTest, CellsThatCannotBeReadShowTheKindsMessage)
{
    CAxisXML_Arc grid = arcExample();
    const CString before = saved(grid);
    for (int row : {-1, 2, INT_MAX}) {
        MessageBoxLog::Clear();
        EXPECT_EQ(grid.GetGridValueAsInteger(CAxisXML::PAGE_YXJ, row, L"num"), -1);
        EXPECT_EQ(grid.GetGridValueAsFloat(CAxisXML::PAGE_RADIUSJS, row, L"radiusjs"), -1.0f);
        EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_YXJ, 0, L"no such column"), L"");
        EXPECT_EQ(boxTexts(),
                  (Texts{L"CAxisXML_Arc::GetGridValueAsInteger出错", L"CAxisXML_Arc::GetGridValueAsFloat出错",
                         L"CAxisXML_Arc::GetGridValueAsString出错"}));
    }
    EXPECT_EQ(grid.GetGridValueAsFloat(CAxisXML::PAGE_YXJ, 1, L"ANGLE"), 30.0f);
    EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_RADIUSJS, 1, L"ZZAxis"), L"D");
    EXPECT_EQ(saved(grid), before);
}

TEST_F(AxisXML_ArcTest, AnUnreadablePageTextGivesAnEmptyPage)
{
    CAxisXML_Arc grid = arcExample();
    grid.SetYXJXML(L"<DataSet><Row angle=\"15\"/>");
    EXPECT_EQ(grid.GetGridRowCount(CAxisXML::PAGE_YXJ), 0);
    EXPECT_EQ(grid.GetMaxLengthOfYXJ(), 0);
    EXPECT_EQ(grid.GetGridRowCount(CAxisXML::PAGE_RADIUSJS), 2);
}

TEST_F(AxisXML_ArcTest, CopiesSaveTheSameTextAsTheirSource)
{
    CAxisXML_Arc source = arcExample();
    source.SetAlignStyle(1);
    source.SetYXJShow(0);
    const CAxisXML_Arc copy(source);
    EXPECT_EQ(saved(*std::make_unique<CAxisXML_Arc>(copy)), saved(source));

    CAxisXML_Arc assigned;
    assigned.SetMinRadius(1.0f);
    assigned = source;
    EXPECT_EQ(saved(assigned), saved(source));
    EXPECT_EQ(assigned.GetGridValueAsString(CAxisXML::PAGE_YXJ, 1, L"zzaxis"), L"7");
}

TEST_F(AxisXML_ArcTest, AssigningARecordToItselfKeepsItsRows)
{
    CAxisXML_Arc grid = arcExample();
    const CString before = saved(grid);
    CAxisXML_Arc& same = grid;
    grid = same;
    EXPECT_EQ(saved(grid), before);
    EXPECT_EQ(grid.GetGridValueAsString(CAxisXML::PAGE_RADIUSJS, 0, L"radiusjs"), L"3000");
}

TEST_F(AxisXML_ArcTest, ResetRestoresTheDefaults)
{
    CAxisXML_Arc grid = arcExample();
    grid.SetAlignStyle(2);
    grid.SetYXJShow(0);
    grid.Reset();
    EXPECT_EQ(saved(grid), saved(*std::make_unique<CAxisXML_Arc>()));
    EXPECT_EQ(grid.GetGridRowCount(CAxisXML::PAGE_YXJ), 0);
}
