#include "UiTestPage.h"
#include "support/AxisXMLTestRows.h"
#include "support/ScratchDir.h"

#include "ui/DlgAxisProperty_Arc.h"

#include "grid/AxisXMLFile.h"
#include "hooks/CommandLine.h"
#include "logicdata/UIFunction.h"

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
CString definitionOf(std::initializer_list<axistest::PageRow> angles,
                     std::initializer_list<axistest::PageRow> depths, int autoZH = 2)
{
    CAxisXML_Arc grid;
    grid.SetAutoZH(autoZH);
    grid.SetMinRadius(5000.0f);
    grid.SetYXJXML(pageText(angles, Spacing::Angle));
    grid.SetRadiusJSXML(pageText(depths, Spacing::RadialDepth));
    return axistest::saved(grid);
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

} // namespace
