#include "UiTestPage.h"
#include "support/AxisXMLTestRows.h"
#include "support/ScratchDir.h"

#include "shell/CmdsAxisCommands.h"
#include "ui/AxisPageSupport.h"
#include "ui/DlgAxisProperty.h"
#include "ui/DlgAxisProperty_Arc.h"

#include "dataset/NDataModelDataSet.h"
#include "grid/AxisXMLFile.h"
#include "hooks/CommandLine.h"
#include "hooks/WindowClasses.h"
#include "logicdata/UIFunction.h"
#include "mfc/Exception.h"
#include "mfc/Resource.h"
#include "project/AccessProject_AxisTable.h"
#include "project/ProjectDatabase.h"
#include "vectorview/VectorViewImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>

namespace {

using axistest::pageText;
using axistest::Spacing;
using Texts = std::vector<CString>;

// The frame's side of the page's messages: hints and requests recorded,
// measuring answered by a script.
class FrameStub : public CAcUiDialog {
public:
    FrameStub() : CAcUiDialog(IDD_AXIS_FRAME) {}

    Texts hints;
    Texts sent;
    std::function<void(int mode, int row, double* value)> measure;

protected:
    LRESULT OnHint(WPARAM, LPARAM lParam)
    {
        hints.push_back(*reinterpret_cast<const CString*>(lParam));
        return 0;
    }
    LRESULT OnMeasure(WPARAM wParam, LPARAM lParam)
    {
        const int* request = reinterpret_cast<const int*>(wParam);
        CString line;
        line.Format(L"measure %d %d", request[0], request[1]);
        sent.push_back(line);
        if (measure)
            measure(request[0], request[1], reinterpret_cast<double*>(lParam));
        return 0;
    }
    LRESULT Record(const wchar_t* name)
    {
        sent.push_back(name);
        return 0;
    }
    LRESULT OnOk(WPARAM, LPARAM) { return Record(L"ok"); }
    LRESULT OnCancelPage(WPARAM, LPARAM) { return Record(L"cancel"); }
    LRESULT OnImport(WPARAM, LPARAM) { return Record(L"import"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FrameStub, CAcUiDialog)
ON_MESSAGE(WM_AXISPAGE_HINT, OnHint)
ON_MESSAGE(WM_AXISPAGE_MEASURE, OnMeasure)
ON_MESSAGE(WM_AXISPAGE_OK, OnOk)
ON_MESSAGE(WM_AXISPAGE_CANCEL, OnCancelPage)
ON_MESSAGE(WM_AXISPAGE_IMPORTFILE, OnImport)
END_MESSAGE_MAP()

// A definition whose numbers are kept as given (automatic numbering off).
CString definitionOf(std::initializer_list<axistest::PageRow> angles, std::initializer_list<axistest::PageRow> depths,
                     int autoZH = 2)
{
    CAxisXML_Arc grid;
    grid.SetAutoZH(autoZH);
    grid.SetMinRadius(5000.0f);
    grid.SetYXJXML(pageText(angles, Spacing::Angle));
    grid.SetRadiusJSXML(pageText(depths, Spacing::RadialDepth));
    return axistest::saved(grid);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ArcPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::RegisterControlClasses();
        MessageBoxLog::Clear();
        CommandLine::Clear();
        ASSERT_TRUE(frame.Create(IDD_AXIS_FRAME, acedGetAcadFrame()));
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(page.Create(IDD_AXIS_ARC_PAGE, &frame));
        page.ShowWindow(SW_SHOW);
        frame.hints.clear();
    }
    void TearDown() override
    {
        DialogDriver::Reset();
        MessageBoxLog::Clear();
    }

    CGridCtrlForAxis& table() { return page.GetTable(); }
    // Rows on show as "xh|value|num|first|last".
    Texts shownRows()
    {
        Texts texts;
        CDataSet_Axis& rows = *page.GetBoundRows();
        const wchar_t* value = page.GetCurrentTable() == 0 ? L"angle" : L"radiusjs";
        for (int r = 1; r <= rows.GetRowCount(); ++r) {
            texts.push_back(rows.GetAsString(L"xh", r) + L"|" + rows.GetAsString(value, r) + L"|" +
                            rows.GetAsString(L"num", r) + L"|" + rows.GetAsString(L"qsaxis", r) + L"|" +
                            rows.GetAsString(L"zzaxis", r));
        }
        return texts;
    }
    // A cell edit through the table's own path, as the user's entry ends.
    void edit(int column, int row, const CString& text)
    {
        CString entry = text;
        table().SetEditText(CGridCell(column, row), entry);
    }
    HWND control(int id) { return DialogDriver::FindControl(page.m_hWnd, id); }
    void click(int id) { DialogDriver::Click(control(id)); }
    void chooseTab(int index) { DialogDriver::ChooseTab(control(230), index); }
    Texts boxTexts()
    {
        Texts texts;
        for (const MessageBoxLog::Shown& box : MessageBoxLog::Boxes())
            texts.push_back(box.text);
        return texts;
    }
    CString validation()
    {
        CString text;
        page.ValidateArcPage(text);
        return text;
    }

    FrameStub frame;
    CDlgAxisProperty_Arc page;
};

TEST_F(ArcPage, StartsWithOneDefaultRowPerTableAndAValidPreview)
{
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|B"}));
    chooseTab(1);
    EXPECT_EQ(page.GetCurrentTable(), 1);
    EXPECT_EQ(shownRows(), (Texts{L"1|3000|1|1|2"}));
    EXPECT_EQ(DialogDriver::GetText(control(249)), L"5000");
    EXPECT_EQ(DialogDriver::GetCheck(control(240)), 1);
    EXPECT_EQ(DialogDriver::GetCheck(control(260)), 1);
    ASSERT_FALSE(frame.hints.empty());
    EXPECT_EQ(frame.hints.back(), L"");
    EXPECT_EQ(page.GetArcRecord()->GetMaxLengthOfYXJ(), 30);
    EXPECT_EQ(page.GetArcRecord()->GetMaxLengthOfJS(), 3000);
}

TEST_F(ArcPage, AddedRowsCountTheirAnglesAgainst360AsTyped)
{
    edit(1, 0, L"180");
    table().OnAddRow();
    edit(1, 1, L"150");
    table().OnAddRow();
    EXPECT_EQ(shownRows(), (Texts{L"1|180|1|A|B", L"2|150|1|B|C", L"3|30|1|C|D"})) << "exactly 360 stays";
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
    table().OnAddRow();
    EXPECT_EQ(shownRows().size(), 3u) << "the row is removed again";
    EXPECT_EQ(table().GetRowCount(), 4);
    EXPECT_EQ(table().GetRow(), 2);
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"添加该行以后的圆心角度将超过360度,该行无法添加!");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 0u);
    EXPECT_EQ(page.GetBoundRows()->GetAsString(L"axisjj", 3), L"30") << "the add writes the first pick item";
}

TEST_F(ArcPage, SpansCountOnlyAtValidation)
{
    edit(1, 0, L"100");
    edit(2, 0, L"5");
    EXPECT_TRUE(MessageBoxLog::Boxes().empty()) << "100 counts once when typed";
    EXPECT_EQ(shownRows(), (Texts{L"1|100|5|A|F"}));
    EXPECT_EQ(frame.hints.back(), L"\r\n圆心角总和超过360度");
    frame.sent.clear();
    click(264);
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"\r\n圆心角总和超过360度");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
    EXPECT_TRUE(frame.sent.empty()) << "the page stays open";
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(page.GetArcRecord()->GetMaxLengthOfYXJ(), 100) << "the definition keeps the last rows that passed";

    edit(2, 0, L"3");
    click(264);
    EXPECT_EQ(frame.sent, Texts{L"ok"});
    EXPECT_FALSE(page.IsWindowVisible());
    EXPECT_EQ(page.GetArcRecord()->GetMaxLengthOfYXJ(), 300);
}

TEST_F(ArcPage, EditedAngleOverTheLimitKeepsTheOldOneAndSaysSoAfterTheRefresh)
{
    edit(1, 0, L"90");
    table().OnAddRow();
    const std::size_t hints = frame.hints.size();
    edit(1, 1, L"300");
    EXPECT_EQ(shownRows(), (Texts{L"1|90|1|A|B", L"2|30|1|B|C"}));
    EXPECT_GT(frame.hints.size(), hints);
    EXPECT_EQ(boxTexts(), Texts{L"圆弧的圆心角度已经超过360度\r\n该数据修改失败!"});
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 0u);
    MessageBoxLog::Clear();
    edit(1, 1, L"270");
    EXPECT_TRUE(MessageBoxLog::Boxes().empty()) << "the flag was cleared";
}

TEST_F(ArcPage, AngleTypedIntoTheBlankRowIsTakenAndCompleted)
{
    edit(1, 1, L"345");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|B", L"2|345|1|B|C"}));
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
    EXPECT_EQ(frame.hints.back(), L"\r\n圆心角总和超过360度");
    table().SetRow(0);
    table().OnDeleteRow();
    EXPECT_EQ(shownRows(), (Texts{L"1|345|1|B|C"})) << "a deletion removes one row; numbering starts at B now";
    EXPECT_EQ(frame.hints.back(), L"");
}

TEST_F(ArcPage, CellTextsAreCheckedByColumn)
{
    struct Case {
        int column;
        const wchar_t* text;
        bool taken;
    } cases[] = {
        {1, L"abc", false},         {1, L"0", false},   {1, L"22.5", true}, {2, L"0", false},  {2, L"1001", false},
        {2, L"99999999999", false}, {2, L"1000", true}, {3, L"?", false},   {4, L"1/A", true}, {3, L"", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAxisCellValueValid(c.column, c.text), c.taken ? 1 : 0)
            << c.column << " " << CString(c.text).ToUtf8();
    }
    edit(1, 0, L"3x");
    EXPECT_EQ(boxTexts(), Texts{L"1行1列：3x不符合格式"});
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|B"}));
}

TEST_F(ArcPage, ARadialDepthLargerThanAGridCanDrawIsRefusedAndAnAngleKeepsItsOwnCheck)
{
    edit(1, 0, L"20000000");
    EXPECT_EQ(boxTexts(), Texts{L"圆弧的圆心角度已经超过360度\r\n该数据修改失败!"});
    MessageBoxLog::Clear();
    chooseTab(1);
    for (const wchar_t* refused : {L"10000000.001", L"99999999999999999999"}) {
        MessageBoxLog::Clear();
        edit(1, 0, refused);
        EXPECT_EQ(boxTexts(), Texts{L"\r\n 轴距或进深必须是绝对值不超过10000000的数值"}) << CString(refused).ToUtf8();
        EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
        EXPECT_EQ(shownRows(), (Texts{L"1|3000|1|1|2"}));
    }
    MessageBoxLog::Clear();
    edit(1, 0, L"10000000");
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
    EXPECT_EQ(shownRows(), (Texts{L"1|10000000|1|1|2"}));
}

TEST_F(ArcPage, NumbersFollowTheFirstRowWhileAutoNumberingIsOn)
{
    edit(2, 0, L"2");
    table().OnAddRow();
    EXPECT_EQ(shownRows(), (Texts{L"1|30|2|A|C", L"2|30|1|C|D"}));
    edit(3, 0, L"Y");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|2|Y|A2", L"2|30|1|A2|A3"}));
    edit(3, 0, L"1");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|2|1|3", L"2|30|1|3|4"}));
    page.GetBoundRows()->SetAsString(L"qsaxis", 1, L"");
    page.RenumberAxisIdsArc();
    EXPECT_EQ(shownRows(), (Texts{L"1|30|2||3", L"2|30|1|3|4"})) << "an empty first number stops the numbering";
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());

    edit(3, 0, L"A");
    click(241);
    EXPECT_EQ(shownRows(), (Texts{L"1|30|2|A|-A2", L"2|30|1|-A2|-A3"})) << "backward";
    click(240);
    edit(3, 0, L"2147483646");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|2|2147483646|C", L"2|30|1|C|D"}))
        << "out of numbers: the row keeps its last number";
    ASSERT_FALSE(MessageBoxLog::Boxes().empty());
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"超过轴号上限或下限!");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
}

TEST_F(ArcPage, WithoutAutoNumberingEditsOfNumbersReachOnlyTheNeighbours)
{
    page.LoadArcRecord(definitionOf({{L"30", L"1", L"A", L"B"}, {L"30", L"1", L"B", L"C"}, {L"30", L"1", L"C", L"D"}},
                                    {{L"3000", L"1", L"1", L"2"}}));
    page.RefreshPreviewArc();
    EXPECT_EQ(DialogDriver::GetCheck(control(231)), 0);
    edit(3, 1, L"E");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|E", L"2|30|1|E|C", L"3|30|1|C|D"}));
    edit(4, 2, L"G");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|E", L"2|30|1|E|C", L"3|30|1|C|G"}));
    edit(4, 0, L"F");
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|F", L"2|30|1|F|C", L"3|30|1|C|G"}));

    table().SetRow(0);
    DialogDriver::Focus(table().m_hWnd);
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(table().GetRow(), 1);
    EXPECT_EQ(shownRows()[1], L"2|30|1|F|C") << "a plain move rewrites nothing";
    table().SetRow(2);
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(shownRows().back(), L"4|30|1|G|H") << "an appended row continues from the row above";
}

TEST_F(ArcPage, EnterThatAppendsPastTheLimitIsRefused)
{
    edit(1, 0, L"340");
    DialogDriver::Focus(table().m_hWnd);
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(shownRows(), (Texts{L"1|340|1|A|B"}));
    EXPECT_EQ(boxTexts(), Texts{L"添加该行以后的圆心角度将超过360度,该行无法添加!"});
    EXPECT_EQ(table().GetRowCount(), 2);
}

TEST_F(ArcPage, ValidationMessagesInTheirOrder)
{
    struct Case {
        const char* name;
        CString definition;
        const wchar_t* radius;
        const wchar_t* expected;
    } cases[] = {
        {"no angles", definitionOf({}, {{L"3000", L"1", L"1", L"2"}}), L"5000", L"\r\n数据不全请继续输入圆心角"},
        {"no depths", definitionOf({{L"30", L"1", L"A", L"B"}}, {}), L"0", L"\r\n数据不全请继续输入进深"},
        {"empty cell", definitionOf({{L"30", L"1", L"A", L""}}, {{L"3000", L"1", L"1", L"2"}}), L"0",
         L"\r\n不能有单元格为空!"},
        {"span count", definitionOf({{L"30", L"1", L"A", L"B"}}, {{L"3000", L"5000", L"1", L"2"}}), L"5000",
         L"\r\n跨数必须在1到1000之间"},
        {"over 360", definitionOf({{L"120.02", L"3", L"A", L"D"}}, {{L"3000", L"1", L"1", L"2"}}), L"0",
         L"\r\n圆心角总和超过360度"},
        {"within tolerance", definitionOf({{L"120.013", L"3", L"A", L"D"}}, {{L"3000", L"1", L"1", L"2"}}), L"5000",
         L""},
        {"radius 0", definitionOf({{L"30", L"1", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}}), L"0",
         L"\r\n起始半径必须大于0"},
        {"radius -1", definitionOf({{L"30", L"1", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}}), L"-1",
         L"\r\n起始半径必须大于0"},
        {"radius 5000abc", definitionOf({{L"30", L"1", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}}), L"5000abc",
         L"\r\n起始半径必须大于0"},
        {"same first number",
         definitionOf({{L"30", L"1", L"A", L"B"}, {L"30", L"1", L"A", L"C"}}, {{L"3000", L"1", L"1", L"2"}}), L"5000",
         L"\r\n轴号 A 冲突"},
        {"last number seen",
         definitionOf({{L"30", L"1", L"A", L"B"}, {L"30", L"1", L"B", L"A"}}, {{L"3000", L"1", L"1", L"2"}}), L"5000",
         L"\r\n轴号 A 冲突"},
        {"too few spans", definitionOf({{L"30", L"2", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}}), L"5000",
         L"\r\n轴号A 到 轴号B间跨数过少"},
        {"across tables", definitionOf({{L"30", L"1", L"1", L"2"}}, {{L"3000", L"1", L"3", L"1"}}), L"5000",
         L"\r\n轴号1 冲突"},
        {"valid", definitionOf({{L"30", L"1", L"A", L"B"}}, {{L"3000", L"1", L"1", L"2"}}), L"5000", L""},
    };
    for (const Case& c : cases) {
        page.LoadArcRecord(c.definition);
        page.SetDlgItemText(249, c.radius);
        EXPECT_EQ(validation(), c.expected) << c.name;
        EXPECT_EQ(frame.hints.back(), c.expected) << c.name;
    }
}

TEST_F(ArcPage, MeasuredValuesFillTheCurrentRow)
{
    frame.measure = [](int, int, double* value) { *value = std::numbers::pi / 4; };
    table().SetRow(1);
    click(214);
    EXPECT_EQ(frame.sent, Texts{L"measure 2 2"}) << "the blank row gets a row first";
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|B", L"2|45|1|B|C"}));
    EXPECT_EQ(table().GetRow(), 1);

    chooseTab(1);
    frame.sent.clear();
    frame.measure = [](int, int, double* value) { *value = 2999.6; };
    click(214);
    EXPECT_EQ(frame.sent, Texts{L"measure 1 1"});
    EXPECT_EQ(shownRows(), (Texts{L"1|3000|1|1|2"}));
}

TEST_F(ArcPage, MeasuringRefusals)
{
    // A value that rounds to 0 is refused by the class library's box.
    frame.measure = [](int, int, double* value) { *value = 0.01 / 180.0 * std::numbers::pi; };
    click(214);
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|B"}));
    EXPECT_NE(CommandLine::Transcript().Find(L"量取的值为0，不能作为有效数据!"), -1);

    // A blank-row add that is refused measures nothing and keeps the last row.
    edit(1, 0, L"350");
    MessageBoxLog::Clear();
    frame.sent.clear();
    table().SetRow(1);
    frame.measure = [](int, int, double* value) { *value = 1.0; };
    click(214);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_EQ(shownRows(), (Texts{L"1|350|1|A|B"}));
    EXPECT_EQ(boxTexts(), Texts{L"添加该行以后的圆心角度将超过360度,该行无法添加!"});

    // The page's window went away while measuring.
    table().SetRow(0);
    frame.measure = [this](int, int, double* value) {
        *value = 1.0;
        page.DestroyWindow();
    };
    click(214);
    EXPECT_EQ(page.m_hWnd, nullptr);
    EXPECT_EQ(page.GetBoundRows()->GetAsString(L"angle", 1), L"350");
}

TEST_F(ArcPage, SavedFileIsTheImportedOneByteForByte)
{
    const CString example = CString::FromUtf8(QV_SOURCE_DIR "/examples/arc.axis");
    CString text;
    ASSERT_EQ(CAxisXMLFile::Read(example, text), 1);
    page.LoadArcRecord(text);
    page.RefreshPreviewArc();
    EXPECT_EQ(frame.hints.back(), L"");
    EXPECT_EQ(DialogDriver::GetText(control(237)), L"30.00");
    EXPECT_EQ(DialogDriver::GetText(control(249)), L"6000.000");

    ScratchDir dir;
    std::filesystem::create_directory(dir.path() + "/grids.v2");
    DialogDriver::QueueFileName(dir.file(L"grids.v2/arc"));
    click(238);
    EXPECT_EQ(fileBytes(dir.path() + "/grids.v2/arc.axis"), fileBytes(QV_SOURCE_DIR "/examples/arc.axis"));
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
}

TEST_F(ArcPage, SaveRefusesRowsThatFailAndWritesNothing)
{
    edit(1, 0, L"100");
    edit(2, 0, L"4");
    ScratchDir dir;
    DialogDriver::QueueFileName(dir.file(L"refused.axis"));
    click(238);
    EXPECT_EQ(boxTexts(), Texts{L"\r\n圆心角总和超过360度"});
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/refused.axis"));
}

TEST_F(ArcPage, LoadingSetsNumberingAlignmentAndKeepsTheTabOnShow)
{
    chooseTab(1);
    CAxisXML_Arc grid = axistest::arcExample();
    grid.SetAutoZH(0);
    grid.SetAlignStyle(3);
    page.LoadArcRecord(axistest::saved(grid));
    EXPECT_EQ(page.GetCurrentTable(), 1);
    EXPECT_EQ(shownRows(), (Texts{L"1|3000|2|A|C", L"2|4500|1|C|D"}));
    EXPECT_EQ(DialogDriver::GetCheck(control(231)), 0);
    EXPECT_EQ(DialogDriver::GetCheck(control(240)), 0);
    EXPECT_EQ(DialogDriver::GetCheck(control(241)), 1);
    EXPECT_EQ(DialogDriver::GetCheck(control(245)), 1);
    EXPECT_EQ(DialogDriver::GetCheck(control(246)), 0);
    page.RefreshPreviewArc();
    EXPECT_EQ(page.GetArcRecord()->GetAutoZH(), 1);
    EXPECT_EQ(page.GetArcRecord()->GetAlignStyle(), 2);
    EXPECT_EQ(page.GetArcRecord()->GetJSBZAt(), 1);

    grid.SetAutoZH(6);
    page.LoadArcRecord(axistest::saved(grid));
    EXPECT_EQ(DialogDriver::GetCheck(control(231)), 1);
    EXPECT_EQ(DialogDriver::GetCheck(control(240)), 1);
    EXPECT_EQ(DialogDriver::GetCheck(control(241)), 0);
}

TEST_F(ArcPage, InsertionCornerRunsThroughFiveAndClearEmptiesOneTable)
{
    for (int press = 1; press <= 5; ++press) {
        click(242);
        EXPECT_EQ(page.GetInsertCorner(), press % 5);
    }
    const CString angles = page.GetTableBuffer(0);
    chooseTab(1);
    const std::size_t hints = frame.hints.size();
    click(212);
    EXPECT_TRUE(shownRows().empty());
    EXPECT_EQ(table().GetRowCount(), 1);
    EXPECT_EQ(frame.hints.size(), hints) << "clearing sends no hint";
    EXPECT_EQ(page.GetTableBuffer(0), angles);
    chooseTab(0);
    EXPECT_EQ(shownRows(), (Texts{L"1|30|1|A|B"}));
    EXPECT_EQ(frame.hints.back(), L"\r\n数据不全请继续输入进深");
}

TEST_F(ArcPage, EnterMovesTheFocusAndEscapeDoesNothing)
{
    DialogDriver::Focus(control(249));
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_NE(CWnd::GetFocus()->m_hWnd, control(249));
    EXPECT_TRUE(frame.sent.empty()) << "Enter does not press 确定";
    DialogDriver::PressKey(VK_ESCAPE);
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_TRUE(frame.sent.empty());
    click(2);
    EXPECT_EQ(frame.sent, Texts{L"cancel"});
}

TEST_F(ArcPage, RotateAngleTurnsThePreviewOnlyWhenTurningByAngle)
{
    auto* view = static_cast<CVectorView*>(CWnd::FromHandlePermanent(control(228)));
    ASSERT_NE(view, nullptr);
    const CString unturned = CVectorViewImage::ToSvg(*view);
    page.SetDlgItemText(237, L"45");
    EXPECT_NE(CVectorViewImage::ToSvg(*view), unturned);
    EXPECT_FLOAT_EQ(page.GetArcRecord()->GetRotateAngle(), 45.0f);
    click(248);
    const CString endOnX = CVectorViewImage::ToSvg(*view);
    page.SetDlgItemText(237, L"90");
    EXPECT_EQ(CVectorViewImage::ToSvg(*view), endOnX);
    EXPECT_EQ(page.GetArcRecord()->GetAlignStyle(), 1);
}

TEST(ArcPageInFrame, ImportSaveAndOkGoThroughTheFrame)
{
    uitest::RegisterControlClasses();
    MessageBoxLog::Clear();
    CProjectDatabase::OpenInMemory();
    CDlgAxisProperty frame;
    ASSERT_TRUE(frame.Create(IDD_AXIS_FRAME, acedGetAcadFrame()));
    frame.ShowWindow(SW_SHOW);
    DialogDriver::Pump();
    CDlgAxisProperty_Arc& page = frame.ArcPage();
    DialogDriver::Click(DialogDriver::FindControl(frame.m_hWnd, 251));
    EXPECT_TRUE(page.IsWindowVisible());

    const std::string example = QV_SOURCE_DIR "/examples/arc.axis";
    DialogDriver::QueueFileName(CString::FromUtf8(example));
    DialogDriver::Click(DialogDriver::FindControl(page.m_hWnd, 239));
    EXPECT_EQ(page.GetBoundRows()->GetRowCount(), 2);
    EXPECT_EQ(page.GetBoundRows()->GetAsString(L"angle", 2), L"30");
    EXPECT_EQ(frame.HintText(), L"");

    ScratchDir dir;
    DialogDriver::QueueFileName(dir.file(L"copy"));
    DialogDriver::Click(DialogDriver::FindControl(page.m_hWnd, 238));
    EXPECT_EQ(fileBytes(dir.path() + "/copy.axis"), fileBytes(example));

    page.GetBoundRows()->SetAsString(L"num", 1, L"40");
    page.RefreshPreviewArc();
    EXPECT_EQ(frame.HintText(), L"提示:圆心角总和超过360度");
    page.GetBoundRows()->SetAsString(L"num", 1, L"4");
    page.RefreshPreviewArc();
    EXPECT_EQ(frame.HintText(), L"");

    DialogDriver::Click(DialogDriver::FindControl(page.m_hWnd, 264));
    EXPECT_EQ(frame.m_hWnd, nullptr) << "the frame closed";
    CAccessProject_AxisTable axes;
    std::unique_ptr<NDataModelDataSet> rows(axes.GetDataSet());
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetRowCount(), 1);
    EXPECT_EQ(rows->GetAsString(L"name", 1), L"轴网1");
    EXPECT_EQ(rows->GetAsString(L"axisxml", 1).ToUtf8(), fileBytes(example));
    EXPECT_TRUE(MessageBoxLog::Boxes().empty());
    DialogDriver::Reset();
    CCmdsAxisCommands::Release();
}

TEST(ArcPageClasses, TheConstructorRegistersMissingControlClassesAndFailsLoudly)
{
    uitest::RegisterControlClasses();
    UnregisterClassW(L"CVectorView", nullptr);
    {
        CDlgAxisProperty_Arc page;
        WNDCLASSW wndClass;
        EXPECT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), L"CVectorView", &wndClass));
        EXPECT_EQ(wndClass.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(5)));
    }
    UnregisterClassW(L"CGridCtrl", nullptr);
    WindowClasses::FailNextRegistration(L"CGridCtrl");
    bool thrown = false;
    try {
        CDlgAxisProperty_Arc page;
    } catch (CResourceException* error) {
        thrown = true;
        error->Delete();
    }
    EXPECT_TRUE(thrown);
    uitest::RegisterControlClasses();
}

} // namespace
