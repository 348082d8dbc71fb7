#include "UiTestPage.h"

#include "logicdata/GridFaceManager.h"

#include <gtest/gtest.h>

namespace {

class GridFace : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::RegisterControlClasses();
        ASSERT_TRUE(page.Create(IDD_AXIS_LINE_PAGE, acedGetAcadFrame()));
    }
    void TearDown() override { DialogDriver::Reset(); }

    CGridHeaderSection* Section(int index) { return page.table.GetHeader()->GetSections()->GetSection(index); }

    uitest::TablePage page;
};

TEST_F(GridFace, AttributesAndTheirDefaults)
{
    const wchar_t* face = LR"(<?xml version="1.0"?>
<Face>
  <!-- a comment and a processing instruction are no sections -->
  <?note skip me?>
  <GridHeaderFace>
    <A ColumnName="xh" Caption="序号" Width="30" Alignment="Centre" HeaderAlignment="Centre" Enable="0"/>
    <B ColumnName="axisjj" Alignment="CENTER" HeaderAlignment="left" WordWrap="TRUE" ColumnColor="0xFFCC99"/>
    <G Caption="轴号" HeaderAlignment="right" Width="99" Alignment="right">
      <!-- inside a group too -->
      <C ColumnName="qsaxis" Caption="起" Width="x" Alignment="right"/>
      <D ColumnName="zzaxis" Caption="止" HeaderAlignment="left"/>
    </G>
  </GridHeaderFace>
  <GridStytle>
    <HeaderStytle Height="-5"/>
    <Rows Height=""/>
    <FixedPart count="-3" Flat="TRUE"/>
  </GridStytle>
</Face>)";
    page.table.SetRowHeight(21);
    EXPECT_EQ(page.table.LoadGridStyleXml(face), 1);
    ASSERT_EQ(page.table.GetColumns()->GetSize(), 4);
    const struct {
        const wchar_t* caption;
        int width;
        int alignment;
        int wrap;
    } columns[] = {{L"xh", 30, 0, 0}, {L"axisjj", 0, 2, 1}, {L"qsaxis", 0, 1, 0}, {L"zzaxis", 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const CGridColumn* column = page.table.GetColumn(i);
        EXPECT_EQ(column->GetCaption(), columns[i].caption) << "the caption is the field's name";
        EXPECT_EQ(column->GetWidth(), columns[i].width) << i;
        EXPECT_EQ(column->GetAlignment(), columns[i].alignment) << i;
        EXPECT_EQ(column->GetWordWrap(), columns[i].wrap) << i;
    }
    ASSERT_EQ(page.table.GetHeader()->GetSections()->GetSize(), 3);
    EXPECT_EQ(Section(0)->GetCaption(), L"序号");
    EXPECT_EQ(Section(0)->GetAlignment(), 2);
    EXPECT_EQ(Section(1)->GetAlignment(), 0);
    EXPECT_EQ(Section(2)->GetCaption(), L"轴号");
    CGridHeaderSections* group = Section(2)->GetSections();
    ASSERT_EQ(group->GetSize(), 2);
    EXPECT_EQ(group->GetSection(0)->GetAlignment(), 1) << "a group column takes the group's header alignment";
    EXPECT_EQ(group->GetSection(1)->GetAlignment(), 1);
    EXPECT_EQ(group->GetSection(1)->GetColumnIndex(), 3);
    EXPECT_EQ(page.table.GetHeader()->GetSectionHeight(), 17);
    EXPECT_EQ(page.table.GetRowHeight(), 21) << "an empty height leaves it";
    EXPECT_EQ(page.table.GetFixed()->GetCount(), 0);
    EXPECT_EQ(page.table.GetFixed()->GetFlat(), 1);
    EXPECT_EQ(page.table.GetFixed()->GetGridColor(), 0);

    CDC* dc = page.table.GetDC();
    page.table.SetCellFocused(CGridCell(1, 0));
    page.table.GetCellColors(CGridCell(1, 0), dc);
    EXPECT_EQ(dc->GetBkColor(), 0xFFCC99u);
    EXPECT_EQ(dc->GetTextColor(), 0xFF0000u);
    page.table.GetCellColors(CGridCell(2, 0), dc);
    EXPECT_EQ(dc->GetBkColor(), RGB(255, 255, 255)) << "0xffffff leaves the base's colours";
    page.table.ReleaseDC(dc);

    page.table.SetAllowEdit(1);
    page.table.CellClick(CGridCell(0, 0), 0, 0, 0);
    EXPECT_EQ(page.table.GetAllowEdit(), 0);
    page.table.CellClick(CGridCell(3, 0), 0, 0, 0);
    EXPECT_EQ(page.table.GetAllowEdit(), 1);
}

TEST_F(GridFace, BadFacesLeaveATableWithoutColumns)
{
    page.table.LoadGridStyleXml(CGridFaceManager::Instance()->GetGridFace(L"axis"));
    ASSERT_EQ(page.table.GetColumns()->GetSize(), 5);
    for (const wchar_t* face :
         {L"", L"<Face><GridHeaderFace>", L"not xml",
          L"<F><GridStytle><Rows Height=\"abc\"/><HeaderStytle Height=\"0\"/></GridStytle></F>"}) {
        EXPECT_EQ(page.table.LoadGridStyleXml(face), 1) << CString(face).ToUtf8();
        EXPECT_EQ(page.table.GetColumns()->GetSize(), 0);
        EXPECT_EQ(page.table.GetHeader()->GetSections()->GetSize(), 0);
    }
    EXPECT_EQ(page.table.GetRowHeight(), 17);
    EXPECT_EQ(CGridFaceManager::Instance()->GetGridFace(L"no such face"), L"");
}

TEST_F(GridFace, HiddenColumnsAndGroupsAreLeftOut)
{
    CStringArray hidden;
    hidden.Add(L"qsaxis");
    hidden.Add(L"zzaxis");
    page.table.SetHiddenColumns(hidden);
    page.table.LoadGridStyleXml(CGridFaceManager::Instance()->GetGridFace(L"axis"));
    EXPECT_EQ(page.table.GetColumns()->GetSize(), 3);
    EXPECT_EQ(page.table.GetHeader()->GetSections()->GetSize(), 3) << "the group of hidden columns adds no section";
}

TEST_F(GridFace, TheAxisFacesAddressTheColumnsInPageOrder)
{
    const struct {
        const wchar_t* face;
        const wchar_t* spacing;
    } faces[] = {{L"axis", L"axisjj"}, {L"axis_arc_yxj", L"angle"}, {L"axis_arc_radiusjs", L"radiusjs"}};
    for (const auto& f : faces) {
        page.table.LoadGridStyleXml(CGridFaceManager::Instance()->GetGridFace(f.face));
        const wchar_t* expected[] = {L"xh", f.spacing, L"num", L"qsaxis", L"zzaxis"};
        ASSERT_EQ(page.table.GetColumns()->GetSize(), 5) << CString(f.face).ToUtf8();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(page.table.GetColumn(i)->GetCaption(), expected[i]);
    }
}

TEST(SplitString, KeepsTheTableLibrarysRules)
{
    CAxisGridCtrlForDataSet table;
    const struct {
        const wchar_t* text;
        int count;
        std::vector<CString> parts;
    } cases[] = {
        {L"a;;b", 2, {L"a", L";b"}},       {L";a", 1, {L";a"}}, {L"a;", 1, {L"a"}}, {L"abc", 1, {L"abc"}},
        {L"a;b;c", 3, {L"a", L"b", L"c"}}, {L"", 1, {L""}},
    };
    for (const auto& c : cases) {
        CStringArray parts;
        EXPECT_EQ(table.SplitString(c.text, parts, L';'), c.count) << CString(c.text).ToUtf8();
        EXPECT_EQ(std::vector<CString>(parts.begin(), parts.end()), c.parts) << CString(c.text).ToUtf8();
    }
    table.SetListValue(L"一千\\1000;两千\\2000");
    EXPECT_EQ(table.GetListValue(L"两千"), L"2000");
    EXPECT_EQ(table.GetListValue(L"三千"), L"三千");
}

} // namespace
