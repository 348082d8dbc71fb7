#include "arx/doc/AcApDocManager.h"
#include "arx/ui/AcUiDialog.h"
#include "arx/ui/AcadFrame.h"
#include "hooks/DialogDriver.h"
#include "hooks/WindowClasses.h"
#include "mfc/Button.h"
#include "mfc/DataExchange.h"
#include "mfc/Edit.h"
#include "mfc/FileDialog.h"
#include "mfc/ListBox.h"
#include "mfc/Menu.h"
#include "mfc/Resource.h"
#include "mfc/TabCtrl.h"
#include "win/ResourceTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kTestDialog = 9001;
constexpr int kTestMenu = 9002;
constexpr UINT WM_TEST_ECHO = WM_USER + 7;

DialogItemTemplate item(int id, const wchar_t* className, const wchar_t* text, DWORD style)
{
    DialogItemTemplate t;
    t.id = id;
    t.className = className;
    t.text = text;
    t.style = style;
    t.width = 40;
    t.height = 12;
    return t;
}

void registerResources()
{
    DialogTemplate dialog;
    dialog.caption = L"测试";
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.width = 200;
    dialog.height = 100;
    dialog.items = {
        item(10, L"Edit", L"", WS_TABSTOP | ES_AUTOHSCROLL),
        item(11, L"Button", L"选项", WS_TABSTOP | BS_AUTOCHECKBOX),
        item(12, L"Button", L"甲", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON),
        item(13, L"Button", L"乙", WS_TABSTOP | BS_AUTORADIOBUTTON),
        item(14, L"Static", L"标签", WS_GROUP),
        item(IDOK, L"Button", L"确定", WS_TABSTOP | BS_PUSHBUTTON),
        item(15, L"SysTabControl32", L"", 0),
        item(16, L"ListBox", L"", LBS_NOTIFY | WS_TABSTOP),
    };
    RegisterDialogResource(kTestDialog, dialog);
    MenuItemTemplate popup;
    popup.text = L"表格操作";
    popup.children = {{32768, L"添加", {}}, {32769, L"删除", {}}};
    RegisterMenuResource(kTestMenu, {popup});
}

// Records every notification and handler in the order they run.
class TestDialog : public CAcUiDialog {
public:
    TestDialog() : CAcUiDialog(kTestDialog) {}

    std::vector<CString> log;
    CString text = L"初值";
    int checked = 1;
    bool destroyOnClick = false;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Control(dx, 10, m_edit);
        DDX_Text(dx, 10, text);
        DDX_Check(dx, 11, checked);
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            log.push_back(L"pretranslate dialog");
        return CAcUiDialog::PreTranslateMessage(msg);
    }
    void OnEditChange()
    {
        CString now;
        m_edit.GetWindowText(now);
        log.push_back(L"change " + now);
    }
    void OnCheckClicked()
    {
        log.push_back(L"clicked 11");
        if (destroyOnClick)
            DestroyWindow();
    }
    void OnRadio() { log.push_back(L"clicked 12"); }
    void OnOK() override
    {
        log.push_back(L"ok");
        CAcUiDialog::OnOK();
    }
    LRESULT OnEcho(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }
    void OnTabChanging(NMHDR*, LRESULT*) { log.push_back(L"tab changing"); }
    void OnTabChanged(NMHDR* header, LRESULT*)
    {
        CString line;
        line.Format(L"tab %d", static_cast<int>(SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
        log.push_back(line);
    }
    void OnListChanged() { log.push_back(L"list changed"); }
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
    {
        HBRUSH brush = CAcUiDialog::OnCtlColor(dc, wnd, ctlColor);
        dc->SetTextColor(wnd != nullptr && wnd->GetDlgCtrlID() == 14 ? RGB(255, 0, 0) : RGB(0, 0, 0));
        return brush;
    }
    void OnMenuAdd() { log.push_back(L"menu add"); }

    CEdit m_edit;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CAcUiDialog)
ON_EN_CHANGE(10, OnEditChange)
ON_BN_CLICKED(11, OnCheckClicked)
ON_BN_CLICKED(12, OnRadio)
ON_MESSAGE(WM_TEST_ECHO, OnEcho)
ON_COMMAND(32768, OnMenuAdd)
ON_NOTIFY(TCN_SELCHANGING, 15, OnTabChanging)
ON_NOTIFY(TCN_SELCHANGE, 15, OnTabChanged)
ON_LBN_SELCHANGE(16, OnListChanged)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class WindowLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerResources();
        ASSERT_TRUE(dialog.Create(kTestDialog, acedGetAcadFrame()));
        dialog.ShowWindow(SW_SHOW);
        dialog.log.clear();
    }
    void TearDown() override { DialogDriver::Reset(); }

    HWND control(int id) { return DialogDriver::FindControl(dialog.m_hWnd, id); }

    TestDialog dialog;
};

TEST_F(WindowLayer, LoadingHoldsBackNotificationsAndTypingReportsEachKey)
{
    EXPECT_EQ(DialogDriver::GetText(control(10)), L"初值");
    EXPECT_EQ(DialogDriver::GetCheck(control(11)), 1);
    dialog.text = L"xyz";
    dialog.UpdateData(FALSE);
    EXPECT_TRUE(dialog.log.empty()) << "EN_CHANGE while loading must be held back";

    DialogDriver::Type(control(10), L"45");
    EXPECT_EQ(dialog.log, (std::vector<CString>{L"change 4", L"change 45"}));
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.text, L"45");

    dialog.log.clear();
    dialog.SetDlgItemText(10, L"7");
    EXPECT_EQ(dialog.log, std::vector<CString>{L"change 7"}) << "text set by code reports EN_CHANGE";
}

TEST_F(WindowLayer, ButtonsCheckAndGroupRadiosWithoutClicksFromSetCheck)
{
    CButton check;
    check.Attach(control(11));
    check.SetCheck(0);
    EXPECT_EQ(check.GetCheck(), 0);
    check.Detach();
    EXPECT_TRUE(dialog.log.empty());
    DialogDriver::Click(control(11));
    EXPECT_EQ(DialogDriver::GetCheck(control(11)), 1);
    DialogDriver::Click(control(13));
    DialogDriver::Click(control(12));
    EXPECT_EQ(DialogDriver::GetCheck(control(12)), 1);
    EXPECT_EQ(DialogDriver::GetCheck(control(13)), 0);
    EXPECT_EQ(DialogDriver::GetCheck(control(11)), 1) << "the check box is in another group";
    EXPECT_EQ(dialog.log, (std::vector<CString>{L"clicked 11", L"clicked 12"}));
}

TEST_F(WindowLayer, KeysWalkFromTheFocusUpAndTabFollowsTheTemplate)
{
    DialogDriver::Focus(control(10));
    DialogDriver::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), control(11));
    DialogDriver::PressKey(VK_TAB);
    DialogDriver::PressKey(VK_TAB);
    DialogDriver::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), control(IDOK)) << "the static text is no tab stop";
    DialogDriver::Focus(control(10));
    dialog.log.clear();
    DialogDriver::PressKey(VK_RETURN);
    EXPECT_EQ(dialog.log, (std::vector<CString>{L"pretranslate dialog", L"ok"}));
    EXPECT_FALSE(dialog.IsWindowVisible()) << "a modeless dialog that ends itself is only hidden";
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));
}

TEST_F(WindowLayer, AWindowDestroyedInItsOwnHandlerStaysAnObjectThatAnswersNothing)
{
    dialog.destroyOnClick = true;
    DialogDriver::Click(control(11));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.SendMessage(WM_TEST_ECHO, 21), 0);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetDlgItem(10), nullptr);
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    dialog.SetWindowText(L"gone");
}

TEST_F(WindowLayer, PrivateMessagesPostedRunWhenPumped)
{
    EXPECT_EQ(dialog.SendMessage(WM_TEST_ECHO, 21), 42);
    dialog.PostMessage(WM_COMMAND, 32768);
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(DialogDriver::Pump(), 1);
    EXPECT_EQ(dialog.log, std::vector<CString>{L"menu add"});
}

TEST_F(WindowLayer, PopupMenusAnswerFromTheQueue)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    DialogDriver::QueueMenuChoice(32768);
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &dialog));
    DialogDriver::Pump();
    EXPECT_EQ(dialog.log, std::vector<CString>{L"menu add"});
    EXPECT_FALSE(popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &dialog)) << "nothing queued: dismissed";
    ASSERT_EQ(DialogDriver::TrackedMenus().size(), 2u);
    EXPECT_EQ(DialogDriver::TrackedMenus()[0], (std::vector<CString>{L"32768 添加", L"32769 删除"}));
}

TEST_F(WindowLayer, TabsAndListsReportOnlyWhatTheUserChose)
{
    CTabCtrl tabs;
    tabs.Attach(control(15));
    tabs.InsertItem(0, L"下开间");
    tabs.InsertItem(1, L"左进深");
    tabs.SetCurSel(1);
    tabs.Detach();
    CListBox list;
    list.Attach(control(16));
    list.AddString(L"轴网1");
    list.AddString(L"轴网2");
    list.SetCurSel(0);
    EXPECT_TRUE(dialog.log.empty());
    DialogDriver::ChooseTab(control(15), 0);
    DialogDriver::ChooseItem(control(16), 1);
    DialogDriver::ChooseItem(control(16), 5);
    EXPECT_EQ(dialog.log, (std::vector<CString>{L"tab changing", L"tab 0", L"list changed"}));
    EXPECT_EQ(list.GetCurSel(), 1);
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(text, L"轴网2");
    list.Detach();
}

TEST_F(WindowLayer, DescribeListsTheControlsWithTheirStateAndColour)
{
    DialogDriver::Focus(control(11));
    const CString described = DialogDriver::Describe(dialog.m_hWnd);
    EXPECT_NE(described.Find(L"  11 Button \"选项\" [checked] [focus]\n"), -1) << described.ToUtf8();
    EXPECT_NE(described.Find(L"  14 Static \"标签\" colour=0000FF\n"), -1) << described.ToUtf8();
}

TEST_F(WindowLayer, AnEditorCommandHidesTheDialogUntilItCompletes)
{
    dialog.BeginEditorCommand();
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.IsInEditorCommand());
    dialog.CompleteEditorCommand();
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(DialogDriver::Dialogs() == std::vector<HWND>{dialog.m_hWnd});
}

TEST(WindowLayerModal, ScriptsAnswerModalDialogsAndAnEmptyQueueCancels)
{
    registerResources();
    TestDialog modal;
    DialogDriver::QueueModal([](HWND dialog) {
        DialogDriver::Type(DialogDriver::FindControl(dialog, 10), L"12");
        DialogDriver::Click(DialogDriver::FindControl(dialog, IDOK));
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(modal.text, L"12");
    EXPECT_EQ(modal.m_hWnd, nullptr);
    TestDialog cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.text, L"初值");
    DialogDriver::Reset();
}

TEST(WindowLayerResources, PushedResourceHandlesNestAndUnbalancedPopsDoNothing)
{
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(static_cast<UINT_PTR>(0x40));
    const HINSTANCE before = AfxGetResourceHandle();
    acDocManager->pushResourceHandle(module);
    acDocManager->pushResourceHandle(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), module);
    acDocManager->popResourceHandle();
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

TEST(WindowLayerClasses, RegistrationCanBeMadeToFailAndUnknownClassesMakeNoWindow)
{
    WNDCLASSW wndClass;
    wndClass.lpfnWndProc = DefWindowProcW;
    wndClass.lpszClassName = L"TestGridClass";
    WindowClasses::FailNextRegistration(L"testgridclass");
    EXPECT_EQ(RegisterClassW(&wndClass), 0);
    EXPECT_NE(RegisterClassW(&wndClass), 0);
    EXPECT_EQ(RegisterClassW(&wndClass), 0) << "already registered";
    EXPECT_TRUE(GetClassInfoW(nullptr, L"TESTGRIDCLASS", nullptr));
    EXPECT_EQ(CreateWindowExW(0, L"NoSuchClass", L"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    UnregisterClassW(L"TestGridClass", nullptr);
}

TEST(WindowLayerFiles, FileDialogAddsTheDefaultExtensionToANameWithout)
{
    const struct {
        const wchar_t* queued;
        const wchar_t* path;
    } cases[] = {
        {L"/tmp/grid", L"/tmp/grid.axis"},
        {L"/tmp/grid.xml", L"/tmp/grid.xml"},
        {L"C:\\a.b\\grid", L"C:\\a.b\\grid.axis"},
    };
    for (const auto& c : cases) {
        DialogDriver::QueueFileName(c.queued);
        CFileDialog dialog(TRUE, L".axis", nullptr, OFN_HIDEREADONLY, L"轴网文件(*.axis)|*.axis||");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), c.path);
    }
    CFileDialog cancelled(TRUE, L".axis");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

} // namespace
