// The straight-grid page inside the design frame: its validation messages,
// the automatic numbering, the row rules and the ".axis" files.

#include "PreviewBox.h"
#include "support/AxisXMLTestRows.h"
#include "support/QVAxisTestFixture.h"
#include "support/ScratchDir.h"

#include "shell/CmdsAxisCommands.h"
#include "ui/AxisMessages.h"
#include "ui/DlgAxisProperty.h"

#include "dataset/NDataModelDataSet.h"
#include "grid/AxisXMLFile.h"
#include "logicdata/UIFunction.h"
#include "project/AccessProject_AxisTable.h"
#include "project/Project_AxisTable.h"
#include "vectorview/VectorView.h"

#include "hooks/DialogDriver.h"
#include "hooks/InputQueue.h"

#include <fstream>
#include <iterator>
#include <memory>

using axistest::PageRow;
using axistest::pageText;

namespace {

// A straight definition of four sides, numbered by hand (AutoZH 2) unless told.
CString gridText(std::initializer_list<PageRow> lower, std::initializer_list<PageRow> left,
                 std::initializer_list<PageRow> upper = {}, std::initializer_list<PageRow> right = {}, int autoZH = 2)
{
    // Builds the text through the grid class itself, so the cases share the format of real
    // definitions. The parameters are lower, left, upper, right; the tests read the first three
    // back as sides 0, 1 and 2.
    CAxisXML_Line grid;
    grid.SetAxisAngle(90.0f);
    grid.SetAutoZH(autoZH);
    // A side without rows is passed as an empty string and not as a page text with no rows in it,
    // so validation meets it as a side that is absent.
    grid.SetXKJXML(lower.size() > 0 ? pageText(lower) : CString());
    grid.SetZJSXML(left.size() > 0 ? pageText(left) : CString());
    grid.SetSKJXML(upper.size() > 0 ? pageText(upper) : CString());
    grid.SetYJSXML(right.size() > 0 ? pageText(right) : CString());
    CString text;
    grid.SaveToXML(text);
    return text;
}

// "first-last" of every row of a side text.
std::vector<CString> rowNumbers(const CString& side)
{
    CDataSet_Axis rows;
    // The fields are set up before the text is read into them. An empty side gives no rows and so
    // an empty list.
    rows.InitFieldStr();
    rows.LoadDataSetXMLBuf(side, 0);
    std::vector<CString> numbers;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        numbers.push_back(rows.GetAsString(L"qsaxis", row) + L"-" + rows.GetAsString(L"zzaxis", row));
    return numbers;
}

std::string fileBytes(const CString& path)
{
    // Binary mode keeps line ends as they are on disk, which the byte comparison needs. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DesignPage : public qvaxistest::DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Cleared before the frame opens, so a message raised by the opening itself would still be
        // seen by the tests that count boxes.
        MessageBoxLog::Clear();
        CCmdsAxisCommands::Instance()->ShowAxis();
        frame = CCmdsAxisCommands::Instance()->GetDesignDialog();
        ASSERT_NE(frame, nullptr);
        DialogDriver::Pump();
    }
    void TearDown() override
    {
        // The frame goes before the command object that holds it, and both before the drawing they
        // work on.
        CCmdsAxisCommands::Instance()->CloseDesignDialog();
        CCmdsAxisCommands::Release();
        DialogDriver::Reset();
        MessageBoxLog::Clear();
        DrawingTest::TearDown();
    }

    // Looked up through the frame on each call, so it stays right after a test has replaced the
    // frame with a new one.
    CDlgAxisProperty_Line& page() { return frame->LinePage(); }
    CString validate()
    {
        CString message;
        // The text is written into the argument, and a valid page leaves it empty. The tests
        // compare this text and not a return value.
        page().ValidateLinePage(message);
        return message;
    }
    void click(int id) { DialogDriver::Click(DialogDriver::FindControl(frame->m_hWnd, id)); }
    // A click on the first spacing of the side on show, then the text typed.
    void typeIntoFirstSpacing(const CString& text)
    {
        CGridCtrlForAxis& table = page().Table();
        // CGridCell takes the column first, then the row counted from 0: this is the spacing
        // column of the first row.
        const CPoint centre = table.GetCellCentre(CGridCell(1, 0));
        DialogDriver::ClickAt(table.m_hWnd, centre.x, centre.y);
        DialogDriver::Type(table.m_hWnd, text);
        // The premise of the tests that call this: the editor is still open, so the typed text has
        // not reached the table yet.
        ASSERT_TRUE(table.IsEditing());
    }
    // The message boxes shown: the one message, or none.
    static void expectBoxes(const wchar_t* message)
    {
        // The whole list is compared, so a surplus box fails as surely as a missing one. A null
        // message stands for no box at all.
        std::vector<CString> shown;
        for (const MessageBoxLog::Shown& box : MessageBoxLog::Boxes())
            shown.push_back(box.text);
        EXPECT_EQ(shown, message != nullptr ? std::vector<CString>{message} : std::vector<CString>{});
    }

    CDlgAxisProperty* frame = nullptr;
};

} // namespace

TEST_F(DesignPage, ANewPageIsValidAndShowsTheDefaultGrid)
{
    // The default grid has only a lower and a left side. The empty upper side checked below must
    // therefore not count as an error.
    EXPECT_EQ(validate(), L"");
    EXPECT_EQ(frame->HintText(), L"");
    EXPECT_EQ(rowNumbers(page().GetSideText(0)), std::vector<CString>{L"1-2"});
    EXPECT_EQ(rowNumbers(page().GetSideText(1)), std::vector<CString>{L"A-B"});
    EXPECT_TRUE(rowNumbers(page().GetSideText(2)).empty());
    EXPECT_EQ(DialogDriver::GetCheck(DialogDriver::FindControl(frame->m_hWnd, 250)), 1);
}

TEST_F(DesignPage, TheFirstPreviewFitsItsControl)
{
    auto* view = dynamic_cast<CVectorView*>(CWnd::FromHandlePermanent(DialogDriver::FindControl(page().m_hWnd, 228)));
    ASSERT_NE(view, nullptr);
    RECT rect{};
    view->GetWindowRect(&rect);
    const double width = rect.right - rect.left;
    const double height = rect.bottom - rect.top;
    EXPECT_EQ(width, 384.0);
    EXPECT_EQ(height, 303.0);
    // Keeps an empty or nearly empty preview from passing the fit checks below without anything to
    // measure.
    ASSERT_GT(view->GetDocument()->GetCount(), 10);
    std::string outside;
    const previewtest::Box box = previewtest::drawingBox(*view, width, height, 4.0, &outside);
    EXPECT_EQ(outside, "") << "both bay dimension chains included";
    // The two checks close in from both sides: nothing outside the margin of 4 means the drawing
    // is not too large, and a slack under 1.5 means it is not too small.
    EXPECT_LT(box.slack(width, height, 4.0), 1.5);
}

TEST_F(DesignPage, ValidationMessagesInTheirOrder)
{
    // Some cases break two rules to fix the order. The empty spacing comes with no depth at all,
    // yet only the cell is reported, while two absent sides are reported together. For the spans,
    // 3 are asked for between the numbers 1 and 2, which leave room for one. In the last case the
    // bays run from 1 to 3 and the depths from 3 to 4, so 3 would name two axes.
    const struct {
        const char* name;
        CString text;
        const wchar_t* message;
    } cases[] = {
        {"no bays", gridText({}, {{L"3000", L"1", L"A", L"B"}}), L"\n开间为空"},
        {"nothing at all", gridText({}, {}), L"\n开间为空\n进深为空"},
        {"an empty spacing", gridText({{L"", L"1", L"1", L"2"}}, {}), L"\r\n不能有单元格为空!"},
        {"a huge count", gridText({{L"3000", L"5000", L"1", L"2"}}, {{L"3000", L"1", L"A", L"B"}}),
         L"\r\n跨数必须在1到1000之间"},
        {"a number twice on a side",
         gridText({{L"3000", L"1", L"1", L"2"}, {L"3000", L"1", L"1", L"3"}}, {{L"3000", L"1", L"A", L"B"}}),
         L"\r\n轴号 1 冲突"},
        {"too few spans", gridText({{L"3000", L"3", L"1", L"2"}}, {{L"3000", L"1", L"A", L"B"}}),
         L"\r\n轴号1 到 轴号2间跨数过少"},
        {"sides that share no number",
         gridText({{L"3000", L"1", L"1", L"2"}}, {{L"3000", L"1", L"A", L"B"}}, {{L"3000", L"1", L"A", L"B"}}),
         L"\r\n 上下开间(或左右进深)无法对应错误"},
        {"a bay and a depth number", gridText({{L"3000", L"2", L"1", L"3"}}, {{L"3000", L"1", L"3", L"4"}}),
         L"\r\n轴号 3 冲突"},
    };
    for (const auto& c : cases) {
        frame->LoadAxisText(c.text);
        EXPECT_EQ(validate(), c.message) << c.name;
        // Only leading blanks and line breaks are dropped. With both sides absent, the break
        // between the two sentences stays in the hint.
        EXPECT_EQ(frame->HintText(), CString(L"提示:") + CString(c.message).TrimLeft()) << c.name;
    }
    frame->LoadAxisText(gridText({{L"3000", L"1", L"1", L"2"}}, {{L"3000", L"1", L"A", L"B"}}));
    // validate() is not called here, so the loading itself must have run the check and renewed the
    // hint.
    EXPECT_EQ(frame->HintText(), L"") << "a valid grid clears the hint";
}

TEST_F(DesignPage, AutomaticNumberingRunsOverBothSidesTogether)
{
    // The lower side has axes at 0, 3000 and 6000, the upper one at 0, 2000, 4000 and 6000.
    // Together that makes five positions: 0, 2000, 3000, 4000, 6000. Both sides therefore end at
    // number 5, although neither has five axes of its own; descending from 5 they end at 1.
    const struct {
        int autoZH;
        const wchar_t* first;
        std::vector<CString> lower, upper;
    } cases[] = {
        {6, L"1", {L"1-5"}, {L"1-5"}}, {5, L"5", {L"5-1"}, {L"5-1"}}, // descending
    };
    for (const auto& c : cases) {
        frame->LoadAxisText(gridText({{L"3000", L"2", c.first, L""}}, {{L"3000", L"1", L"A", L"B"}},
                                     {{L"2000", L"3", L"", L""}}, {}, c.autoZH));
        EXPECT_EQ(rowNumbers(page().GetSideText(0)), c.lower);
        EXPECT_EQ(rowNumbers(page().GetSideText(2)), c.upper);
    }
    // Within the tolerance of 0.05 two distances are one position.
    frame->LoadAxisText(
        gridText({{L"3000", L"1", L"1", L""}}, {{L"3000", L"1", L"A", L"B"}}, {{L"3000.04", L"1", L"", L""}}, {}, 6));
    // The far axes lie at 3000 and 3000.04, only 0.04 apart, so they share number 2. As separate
    // positions they would make the upper side end at 3.
    EXPECT_EQ(rowNumbers(page().GetSideText(2)), std::vector<CString>{L"1-2"});
}

TEST_F(DesignPage, ACellIsCheckedBeforeTheTableTakesIt)
{
    CGridCtrlForAxis& table = page().Table();
    for (const wchar_t* refused : {L"0", L"03000", L"1001"}) {
        MessageBoxLog::Clear();
        CString text = refused;
        // The text with the leading zero is tried as a spacing in column 1, the other two as a
        // count in column 2, where 0 and 1001 lie just outside the range of 1 to 1000.
        table.SetEditText(CGridCell(CString(refused) == L"03000" ? 1 : 2, 0), text);
        ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u) << refused;
        EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
    }
    // The log is cleared on each pass, so this is the message for 1001. It names the row counted
    // from 1, though the cell was addressed as row 0.
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"1行2列：1001不符合格式");
    EXPECT_EQ(rowNumbers(page().GetSideText(0)), std::vector<CString>{L"1-2"});
}

TEST_F(DesignPage, ASpacingLargerThanAGridCanDrawIsRefusedByTheCellCheck)
{
    CGridCtrlForAxis& table = page().Table();
    // The order of the cases matters. The first stores the limit itself, which is allowed, and the
    // refused ones after it must leave that value standing. The final 2500 shows that the table
    // still takes a good value after the refusals.
    const struct {
        const wchar_t* text;
        int row; // 1: the blank row
        bool taken;
    } cases[] = {
        {L"10000000", 0, true},          {L"10000000.5", 0, false},
        {L"10000001", 0, false},         {L"100000000000000000000000000000", 0, false},
        {L"1000000000000000", 1, false}, {L"2500", 0, true},
    };
    for (const auto& c : cases) {
        MessageBoxLog::Clear();
        CString text = c.text;
        table.SetEditText(CGridCell(1, c.row), text);
        // Read back from the page's side text and not from the grid control, so the check covers
        // what the page would save.
        CDataSet_Axis rows;
        rows.InitFieldStr();
        rows.LoadDataSetXMLBuf(page().GetSideText(0), 0);
        if (c.taken) {
            EXPECT_TRUE(MessageBoxLog::Boxes().empty()) << CString(c.text).ToUtf8();
            EXPECT_EQ(rows.GetAsString(L"axisjj", 1), c.text);
            continue;
        }
        ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u) << CString(c.text).ToUtf8();
        EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"\r\n 轴距或进深必须是绝对值不超过10000000的数值");
        EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
        // A value accepted in the blank row would have made a second row, so the count shows that
        // the refusal came before the row was added.
        EXPECT_EQ(rows.GetRowCount(), 1) << CString(c.text).ToUtf8();
        EXPECT_EQ(rows.GetAsString(L"axisjj", 1), L"10000000") << CString(c.text).ToUtf8();
    }
}

TEST_F(DesignPage, EnterAppendsARowThatContinuesTheNumbersAndAPlainMoveKeepsThem)
{
    // Numbered by hand, so the numbers below can change only through the row functions and not
    // through automatic numbering.
    frame->LoadAxisText(
        gridText({{L"3000", L"2", L"1", L"3"}, {L"3000", L"1", L"3", L"4"}}, {{L"3000", L"1", L"A", L"B"}}));
    CGridCtrlForAxis& table = page().Table();
    // The same call moves down or appends, depending on whether a row follows. It starts on row 0
    // so that the first call can only move.
    table.SetRow(0);
    table.MoveDownOrAppendRow(); // a move to row 1
    EXPECT_EQ(rowNumbers(page().GetSideText(0)), (std::vector<CString>{L"1-3", L"3-4"}));
    table.MoveDownOrAppendRow(); // appends a copy of row 1
    // The copied row holds one span, 3 to 4. The new row starts where that one ended, at 4, and
    // one span on it ends at 5.
    EXPECT_EQ(rowNumbers(page().GetSideText(0)), (std::vector<CString>{L"1-3", L"3-4", L"4-5"}));
}

TEST_F(DesignPage, SavedFileIsTheDefinitionTextAndImportsBackByteForByte)
{
    ScratchDir folder;
    // The example is numbered by hand: importing it renumbers nothing.
    const CString source = CString::FromUtf8(QV_EXAMPLES_DIR "/straight.axis");
    // Read before the import, as the reference for both the saved file and the definition in
    // memory.
    const std::string example = fileBytes(source);

    // The file dialog opens inside the click, so the name has to be waiting beforehand; this holds
    // for the import and for the save.
    DialogDriver::QueueFileName(source);
    click(239);                                         // 从文件中导入
    DialogDriver::QueueFileName(folder.file(L"saved")); // no extension: ".axis" is added
    click(238);                                         // 保存成文件
    EXPECT_EQ(fileBytes(folder.file(L"saved.axis")), example);
    CString built;
    page().GetLineRecord()->SaveToXML(built);
    // Together with the file check this shows that saving writes exactly the text of SaveToXML,
    // with nothing put before or after it.
    EXPECT_EQ(built.ToUtf8(), example);
}

// A typed cell that is not stored yet counts when a button is pressed
// straight after: the table stores it through the page's check as the focus
// leaves it. A refused value keeps the old cell and says why, and the button
// still does its work.
struct TypedCell {
    const wchar_t* typed;
    // The quotes appear as &quot; because each side is an XML text of its own, held as a string
    // inside the outer definition.
    const char* stored; // the first spacing as the definition text holds it
    // Null where the value is accepted, which expectBoxes reads as no box at all.
    const wchar_t* message;
};
const TypedCell kTypedCells[] = {{L"3600", "axisjj=&quot;3600&quot;", nullptr},
                                 {L"36x", "axisjj=&quot;3000&quot;", L"1行1列：36x不符合格式"}};

TEST_F(DesignPage, SavingStraightAfterTypingSavesTheTypedCell)
{
    for (const TypedCell& c : kTypedCells) {
        SCOPED_TRACE(CString(c.typed).ToUtf8());
        MessageBoxLog::Clear();
        // A new folder for each pass, so a file left by the earlier pass cannot satisfy the check.
        ScratchDir folder;
        typeIntoFirstSpacing(c.typed);
        DialogDriver::QueueFileName(folder.file(L"typed.axis"));
        click(238); // 保存成文件
        EXPECT_NE(fileBytes(folder.file(L"typed.axis")).find(c.stored), std::string::npos);
        expectBoxes(c.message);
    }
}

TEST_F(DesignPage, OkStraightAfterTypingStoresTheTypedCell)
{
    // One point is enough for two insertions: the first grid of a project stays in place, and only
    // the second asks where to go.
    InputQueue::QueuePoint(AcGePoint3d(50000, 0, 0)); // the drop point of the second grid's drag
    int stored = 0;
    for (const TypedCell& c : kTypedCells) {
        SCOPED_TRACE(CString(c.typed).ToUtf8());
        MessageBoxLog::Clear();
        // OK closes the frame, so every pass after the first needs a new one. The first pass uses
        // the one from SetUp.
        if (frame->GetSafeHwnd() == nullptr) {
            CCmdsAxisCommands::Instance()->ShowAxis();
            frame = CCmdsAxisCommands::Instance()->GetDesignDialog();
            ASSERT_NE(frame, nullptr);
            DialogDriver::Pump();
        }
        typeIntoFirstSpacing(c.typed);
        click(264); // 确定
        EXPECT_EQ(frame->GetSafeHwnd(), nullptr);
        CAccessProject_AxisTable table;
        std::unique_ptr<NDataModelDataSet> rows(table.GetDataSet());
        // Each OK must add exactly one row. The raised counter then also addresses the newest row,
        // since rows count from 1.
        ASSERT_EQ(rows->GetRowCount(), ++stored);
        const CString text = rows->GetAsString(CProject_AxisTable::CFieldInfo::axisxml, stored);
        EXPECT_NE(std::string(text.ToUtf8()).find(c.stored), std::string::npos);
        expectBoxes(c.message);
    }
    // The input queue is shared state, so a point that was not used must not reach the next test.
    InputQueue::Clear();
}

TEST_F(DesignPage, ACorruptImportIsRefusedAndTheRowsStay)
{
    ScratchDir folder;
    const CString path = folder.file(L"broken.axis");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // import reads it. The text is well-formed XML, so the refusal has to come from its content.
    std::ofstream(path.ToUtf8()) << "<DataSet><Row name=\"nothing\"/></DataSet>";
    // A spacing of 4200 is loaded first, because it differs from the default grid: finding it
    // afterwards shows that the rows were kept and not reset.
    frame->LoadAxisText(gridText({{L"4200", L"1", L"1", L"2"}}, {{L"3000", L"1", L"A", L"B"}}));
    DialogDriver::QueueFileName(path);
    click(239);
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"不是有效的轴网数据!");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 48u);
    EXPECT_NE(page().GetSideText(0).Find(L"4200"), -1);
}

TEST_F(DesignPage, TheInsertionCornerRunsThroughFourCorners)
{
    // The fourth click leads from 3 back to 0, so the corner number stays within 0 to 3.
    for (int expected : {1, 2, 3, 0}) {
        click(242);
        EXPECT_EQ(page().GetOriginAt(), expected);
    }
}

TEST_F(DesignPage, AMeasuredDistanceFillsTheCurrentRowAndPendingInputClosesTheFrame)
{
    InputQueue::QueuePoint(AcGePoint3d(0, 0, 0));
    InputQueue::QueuePoint(AcGePoint3d(2999.6, 0, 0));
    // The measured distance goes into the current row, so one has to be set before the button is
    // pressed.
    page().Table().SetRow(0);
    click(214);
    // The distance is rounded and not cut off: 2999.6 gives 3000, where cutting would give 2999.
    EXPECT_NE(page().GetSideText(0).Find(L"\"3000\""), -1) << "2999.6 is written as a whole number";
    InputQueue::QueuePoint(AcGePoint3d(0, 0, 0));
    InputQueue::QueuePoint(AcGePoint3d(4200, 0, 0));
    // Set only now, because the first measurement has to leave the frame open for its result to be
    // read. After this click the page is not asked for anything more.
    InputQueue::SetInputPending(true);
    click(214);
    EXPECT_EQ(frame->GetSafeHwnd(), nullptr) << "pending input closes the frame";
    EXPECT_EQ(CCmdsAxisCommands::Instance()->GetDlgShown(), 0);
}
