#include "UiTestPage.h"

#include "hooks/WindowClasses.h"
#include "mfc/Button.h"
#include "mfc/Exception.h"
#include "win/ResourceTable.h"

#include <gtest/gtest.h>

namespace {

// An arc page's exchange as the page keeps it: texts and check states, and
// a refresh on every text change that reads the controls back.
class ArcExchangePage : public CAcUiDialog {
public:
    ArcExchangePage() : CAcUiDialog(IDD_AXIS_ARC_PAGE) {}

    CString startRadius = L"3000";
    CString rotateAngle = L"0";
    int angleShown = 1;
    int depthShown = 1;
    int refreshes = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Text(dx, 249, startRadius);
        DDX_Text(dx, 237, rotateAngle);
        DDX_Check(dx, 243, angleShown);
        DDX_Check(dx, 244, depthShown);
    }
    void OnTextChanged()
    {
        ++refreshes;
        UpdateData(TRUE);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ArcExchangePage, CAcUiDialog)
ON_EN_CHANGE(249, OnTextChanged)
ON_EN_CHANGE(237, OnTextChanged)
END_MESSAGE_MAP()

class DialogTemplates : public ::testing::Test {
protected:
    void SetUp() override { uitest::RegisterControlClasses(); }
    void TearDown() override { DialogDriver::Reset(); }
};

TEST_F(DialogTemplates, LoadingAnArcDefinitionKeepsItsRotateAngleAndChecks)
{
    ArcExchangePage page;
    ASSERT_TRUE(page.Create(IDD_AXIS_ARC_PAGE, acedGetAcadFrame()));
    page.startRadius = L"4500";
    page.rotateAngle = L"30";
    page.angleShown = 0;
    page.depthShown = 0;
    page.UpdateData(FALSE);
    EXPECT_EQ(page.refreshes, 0);
    EXPECT_EQ(page.rotateAngle, L"30");
    EXPECT_EQ(page.angleShown, 0);
    const HWND dialog = page.m_hWnd;
    EXPECT_EQ(DialogDriver::GetText(DialogDriver::FindControl(dialog, 237)), L"30");
    EXPECT_EQ(DialogDriver::GetCheck(DialogDriver::FindControl(dialog, 244)), 0);

    DialogDriver::Type(DialogDriver::FindControl(dialog, 249), L"5");
    EXPECT_EQ(page.refreshes, 1) << "a typed key is reported";
    EXPECT_EQ(page.startRadius, L"5");
    EXPECT_EQ(page.rotateAngle, L"30");
}

TEST_F(DialogTemplates, TheArcPagesRadioGroupsRunFromMarkToMark)
{
    CAcUiDialog page(IDD_AXIS_ARC_PAGE);
    ASSERT_TRUE(page.Create(IDD_AXIS_ARC_PAGE, acedGetAcadFrame()));
    page.ShowWindow(SW_SHOW);
    const HWND dialog = page.m_hWnd;
    const auto click = [dialog](int id) { DialogDriver::Click(DialogDriver::FindControl(dialog, id)); };
    const auto checked = [dialog](int id) { return DialogDriver::GetCheck(DialogDriver::FindControl(dialog, id)); };
    click(240);
    click(246);
    click(248);
    click(260);
    EXPECT_EQ(checked(248), 0) << "260 stands in the group of 248 and 245";
    EXPECT_EQ(checked(260), 1);
    EXPECT_EQ(checked(240), 1);
    EXPECT_EQ(checked(246), 1);
    click(245);
    EXPECT_EQ(checked(260), 0);
    click(241);
    EXPECT_EQ(checked(240), 0);
    EXPECT_EQ(checked(246), 1) << "another group";
    EXPECT_EQ(checked(245), 1);
}

TEST_F(DialogTemplates, TemplatesGiveTheControlsInOrderWithTheirTexts)
{
    CAcUiDialog frame(IDD_AXIS_FRAME);
    ASSERT_TRUE(frame.Create(IDD_AXIS_FRAME, acedGetAcadFrame()));
    frame.ShowWindow(SW_SHOW);
    EXPECT_EQ(DialogDriver::ActiveDialog(), frame.m_hWnd);
    const CString described = DialogDriver::Describe(frame.m_hWnd);
    EXPECT_EQ(described.Left(11), L"dialog \"轴网\"");
    EXPECT_NE(described.Find(L"  250 Button \"直线轴网\""), -1);
    EXPECT_NE(described.Find(L"  -1 Static \"提示:\" [hidden]"), -1);
    RECT rect;
    GetWindowRect(DialogDriver::FindControl(frame.m_hWnd, 252), &rect);
    EXPECT_EQ(rect.right - rect.left, DialogUnitsToPixelsX(468));

    uitest::TablePage page;
    ASSERT_TRUE(page.Create(IDD_AXIS_LINE_PAGE, &frame));
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(DialogDriver::FindControl(frame.m_hWnd, IDC_AXIS_TABLE), page.Table()) << "found through the page";
    EXPECT_EQ(DialogDriver::GetText(DialogDriver::FindControl(frame.m_hWnd, 258)), L"调用已有轴网  >>");
}

TEST_F(DialogTemplates, AFailedControlClassFailsTheDialog)
{
    WindowClasses::FailNextRegistration(L"CTestOnlyClass");
    WNDCLASSW wndClass;
    wndClass.lpfnWndProc = DefWindowProcW;
    wndClass.lpszClassName = L"CTestOnlyClass";
    EXPECT_EQ(RegisterClassW(&wndClass), 0);
    UnregisterClassW(L"CGridCtrl", nullptr);
    CAcUiDialog page(IDD_AXIS_LINE_PAGE);
    EXPECT_FALSE(page.Create(IDD_AXIS_LINE_PAGE, acedGetAcadFrame()));
    EXPECT_EQ(page.m_hWnd, nullptr);
    uitest::RegisterControlClasses();
}

} // namespace
