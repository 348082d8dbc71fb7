#include "UiTestPage.h"

#include "logicdata/GridFaceManager.h"
#include "logicdata/UIFunction.h"

#include <gtest/gtest.h>

namespace {

using uitest::FillRows;
using uitest::RowTexts;
using Log = std::vector<CString>;

class AxisTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::RegisterControlClasses();
        MessageBoxLog::Clear();
        ASSERT_TRUE(page.Create(IDD_AXIS_LINE_PAGE, acedGetAcadFrame()));
        page.ShowWindow(SW_SHOW);
        FillRows(page.rows, {{L"1", L"3600", L"2", L"1", L"3"}, {L"2", L"4200", L"1", L"3", L"4"}});
        page.SetUp(CGridFaceManager::Instance()->GetGridFace(L"axis"));
    }
    void TearDown() override
    {
        DialogDriver::Reset();
        MessageBoxLog::Clear();
    }

    // A click in the middle of a cell, as the user would.
    void ClickCell(int column, int row)
    {
        const CPoint centre = page.table.GetCellCentre(CGridCell(column, row));
        DialogDriver::ClickAt(page.Table(), centre.x, centre.y);
    }

    uitest::TablePage page;
};

TEST_F(AxisTable, TypingIntoACellAsksTheParentThenStoresAndReports)
{
    ClickCell(1, 0);
    DialogDriver::Type(page.Table(), L"3900");
    EXPECT_TRUE(page.log.empty()) << "nothing is stored while typing";
    DialogDriver::PressKey(VK_TAB);
    EXPECT_EQ(page.log, (Log{L"before 1,0 3900 editable=1", L"after 1,0 3900"}));
    EXPECT_EQ(page.rows.GetAsString(L"axisjj", 1), L"3900");
    EXPECT_NE(DialogDriver::GetText(page.Table()).Find(L"1\t3900\t2\t1\t3"), -1);
}

TEST_F(AxisTable, EscapeAndEditingOffDropTheTypedText)
{
    ClickCell(2, 1);
    DialogDriver::Type(page.Table(), L"9");
    EXPECT_TRUE(page.table.IsEditing());
    DialogDriver::PressKey(VK_ESCAPE);
    EXPECT_FALSE(page.table.IsEditing());
    page.table.SetEditing(1);
    DialogDriver::Type(page.Table(), L"7");
    page.table.SetEditing(0);
    EXPECT_TRUE(page.log.empty());
    EXPECT_EQ(page.rows.GetAsString(L"num", 2), L"1");
    ClickCell(0, 0);
    DialogDriver::Type(page.Table(), L"5");
    EXPECT_FALSE(page.table.IsEditing()) << "the row number column is read-only";
}

TEST_F(AxisTable, RefusalReplacementAndTheBlankLine)
{
    CString text = L"5000";
    page.beforeAnswer = kRefuseCellText;
    page.table.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(page.log, Log{L"before 1,0 5000 editable=1"});
    EXPECT_EQ(page.rows.GetAsString(L"axisjj", 1), L"3600") << "a refused text is not stored";

    page.log.clear();
    page.beforeAnswer = 0;
    page.replacement = L"4800";
    page.table.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(text, L"4800");
    EXPECT_EQ(page.rows.GetAsString(L"axisjj", 1), L"4800");

    page.log.clear();
    page.replacement.Empty();
    CString blank = L"2700";
    page.table.SetEditText(CGridCell(1, 2), blank);
    EXPECT_EQ(page.log, (Log{L"before 1,2 2700 editable=1", L"after 1,2 2700"}));
    EXPECT_EQ(page.rows.GetRowCount(), 3);
    EXPECT_EQ(page.table.GetRowCount(), 4) << "a new blank line follows";
    EXPECT_EQ(page.table.GetRow(), 2);
    EXPECT_EQ(RowTexts(page.rows)[2], L"|2700|||");

    page.log.clear();
    CString fixed = L"9";
    page.table.SetEditText(CGridCell(0, 0), fixed);
    EXPECT_EQ(page.log[0], L"before 0,0 9 editable=0") << "the fixed column is not editable";
    page.table.SetEditText(CGridCell(1, 9), fixed);
    page.table.SetEditText(CGridCell(-1, 0), fixed);
    EXPECT_EQ(page.log.size(), 2u) << "cells outside the table are not stored";
}

TEST_F(AxisTable, ThePageMayRewriteAndRebindRowsInsideTheNotification)
{
    CDataSet_Axis other;
    other.InitFieldStr();
    page.afterSet = [this, &other] {
        page.afterSet = nullptr;
        page.rows.DeleteRow(1);
        page.table.SetRowCount(page.rows.GetRowCount() + 1);
        CString again = L"6000";
        page.table.SetEditText(CGridCell(1, 0), again);
        page.table.SetDataSet(&other);
    };
    CString text = L"3000";
    page.table.SetEditText(CGridCell(1, 1), text);
    EXPECT_EQ(page.log, (Log{L"before 1,1 3000 editable=1", L"after 1,1 3000", L"before 1,0 6000 editable=1",
                             L"after 1,0 6000"}));
    EXPECT_EQ(RowTexts(page.rows), (Log{L"2|6000|1|3|4"}));
    EXPECT_EQ(page.table.GetBoundDataSet(), &other);
    EXPECT_EQ(page.table.GetRowCount(), 1);
}

TEST_F(AxisTable, EnterMovesDownOrAppendsACopyOfTheLastRow)
{
    page.table.SetRow(0);
    DialogDriver::Focus(page.Table());
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(page.table.GetRow(), 1);
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(page.table.GetRow(), 2);
    EXPECT_EQ(RowTexts(page.rows)[2], L"2|4200|1|3|4");
    EXPECT_EQ(page.table.GetRowCount(), 4);
    page.table.SetRow(3);
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(page.log, (Log{L"rowchanged 3 1", L"rowchanged 3 2"})) << "Enter on the blank line does nothing";
    EXPECT_EQ(page.table.GridKeyDown(VK_TAB), 0) << "Tab takes the plain way";
}

TEST_F(AxisTable, RowMenuActsOnTheCurrentRowNotTheClickedOne)
{
    page.table.SetRow(0);
    DialogDriver::QueueMenuChoice(ID_AXIS_ROW_INSERT);
    const CPoint otherRow = page.table.GetCellCentre(CGridCell(1, 1));
    DialogDriver::RightClickAt(page.Table(), otherRow.x, otherRow.y);
    EXPECT_EQ(page.table.GetRow(), 0);
    EXPECT_EQ(RowTexts(page.rows), (Log{L"||1||", L"1|3600|2|1|3", L"2|4200|1|3|4"}));
    ASSERT_EQ(DialogDriver::TrackedMenus().size(), 1u);
    EXPECT_EQ(DialogDriver::TrackedMenus()[0], (Log{L"32768 添加", L"32769 删除", L"32770 插入"}));

    DialogDriver::QueueMenuChoice(ID_AXIS_ROW_ADD);
    DialogDriver::RightClickAt(page.Table(), 50, 40);
    EXPECT_EQ(RowTexts(page.rows).back(), L"|1800|1||") << "add: num 1 and the first spacing of the pick list";
    EXPECT_EQ(page.table.GetRow(), 0);

    page.table.SetRow(2);
    MessageBoxLog::QueueAnswer(IDNO);
    page.table.OnDeleteRow();
    EXPECT_EQ(page.rows.GetRowCount(), 4) << "No keeps everything";
    page.table.OnDeleteRow();
    EXPECT_EQ(page.rows.GetRowCount(), 3);
    EXPECT_EQ(page.table.GetRow(), 1);
    page.table.SetRow(0);
    page.table.OnDeleteRow();
    EXPECT_EQ(page.table.GetRow(), 0);
    EXPECT_EQ(page.log, (Log{L"rowchanged 1 0", L"rowchanged 0 3", L"rowchanged 2 2", L"rowchanged 2 0"}));
    EXPECT_EQ(MessageBoxLog::Boxes().size(), 3u);
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"是否确定删除此行");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 36u);

    page.log.clear();
    page.table.SetRow(page.table.GetRowCount() - 1);
    page.table.OnDeleteRow();
    EXPECT_TRUE(page.log.empty());
    EXPECT_EQ(MessageBoxLog::Boxes().size(), 3u) << "delete on the blank line asks nothing";
    page.table.OnInsertRow();
    EXPECT_EQ(RowTexts(page.rows).back(), L"||1||") << "insert on the blank line appends";
}

TEST_F(AxisTable, WithoutABoundDatasetOrWithoutColumnsNothingHappens)
{
    page.table.SetDataSet(nullptr);
    DialogDriver::RightClickAt(page.Table(), 50, 40);
    EXPECT_TRUE(DialogDriver::TrackedMenus().empty());
    page.table.OnAddRow();
    page.table.OnInsertRow();
    page.table.OnDeleteRow();
    page.table.MoveDownOrAppendRow();
    EXPECT_TRUE(page.log.empty());

    page.table.LoadGridStyleXml(L"<GridFace/>");
    page.table.SetDataSet(&page.rows);
    page.table.OnAddRow();
    EXPECT_EQ(RowTexts(page.rows).back(), L"||1||") << "a table without column 1 sets no spacing";
    EXPECT_EQ(page.table.GetCellText(CGridCell(1, 0)), L"");
}

// A page whose table is the thin layer itself, whose right click is on the route.
class ThinGridPage : public uitest::TablePage {
public:
    CArxVirtualGrid thin;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Control(dx, IDC_AXIS_TABLE, thin);
    }
};

TEST_F(AxisTable, RuntimeClassesAndTheRightClickNotificationOffTheRoute)
{
    DialogDriver::RightClickAt(page.Table(), 50, 40);
    EXPECT_TRUE(page.log.empty()) << "the axis table routes past the thin layer";
    ThinGridPage thinPage;
    ASSERT_TRUE(thinPage.Create(IDD_AXIS_LINE_PAGE, acedGetAcadFrame()));
    thinPage.thin.AddColumn(L"xh", 40, 0);
    thinPage.thin.SetRowCount(3);
    thinPage.thin.SetRow(2);
    DialogDriver::RightClickAt(thinPage.thin.m_hWnd, 5, thinPage.thin.GetCellCentre(CGridCell(0, 0)).y);
    EXPECT_EQ(thinPage.log, (Log{L"rclick 0,2"}));
    EXPECT_EQ(thinPage.thin.GetRow(), 0) << "then the plain table's handling moves the focus";

    EXPECT_STREQ(page.table.GetRuntimeClass()->m_lpszClassName, "CAxisGridCtrlForDataSet");
    EXPECT_EQ(page.table.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CVirtualGridCtrl));
    CObject* made = RUNTIME_CLASS(CAxisGridCtrlForDataSet)->CreateObject();
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
    delete made;
}

} // namespace
