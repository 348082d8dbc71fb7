#include "mfc/Dialog.h"

#include "hooks/DialogDriver.h"
#include "win/ResourceTable.h"

#include <functional>

namespace {

CWnd*& mainWnd()
{
    static CWnd* wnd = nullptr;
    return wnd;
}

} // namespace

CWnd* AfxGetMainWnd() { return mainWnd(); }
void AfxSetMainWnd(CWnd* wnd) { mainWnd() = wnd; }

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_lpszTemplateName(templateId), m_pParentWnd(parent)
{
    m_nIDHelp = templateId;
}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate(UINT templateId, HWND parent)
{
    const DialogTemplate* resource = FindDialogResource(static_cast<int>(templateId));
    if (resource == nullptr || m_hWnd != nullptr)
        return FALSE;
    const RECT frame{0, 0, DialogUnitsToPixelsX(resource->width), DialogUnitsToPixelsY(resource->height)};
    const DWORD style = resource->style & ~WS_VISIBLE;
    if (!CreateEx(0, L"#32770", resource->caption.c_str(), style, frame, CWnd::FromHandle(parent), 0))
        return FALSE;
    const HWND dialog = m_hWnd;
    for (const DialogItemTemplate& item : resource->items) {
        const DWORD itemStyle = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE);
        const HWND control = CreateWindowExW(
            0, item.className.c_str(), item.text.c_str(), itemStyle, DialogUnitsToPixelsX(item.x),
            DialogUnitsToPixelsY(item.y), DialogUnitsToPixelsX(item.width), DialogUnitsToPixelsY(item.height), dialog,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), nullptr, nullptr);
        if (control == nullptr) {
            ::DestroyWindow(dialog);
            return FALSE;
        }
    }
    SendMessageW(dialog, WM_INITDIALOG, 0, 0);
    if (IsWindow(dialog) && (resource->style & WS_VISIBLE) != 0)
        ::ShowWindow(dialog, SW_SHOW);
    return IsWindow(dialog);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_lpszTemplateName = templateId;
    if (parent != nullptr)
        m_pParentWnd = parent;
    m_bModal = false;
    const CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    return CreateFromTemplate(templateId, owner != nullptr ? owner->m_hWnd : nullptr);
}

INT_PTR CDialog::DoModal()
{
    const CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    m_bModal = true;
    m_bEnded = false;
    m_nModalResult = -1;
    if (!CreateFromTemplate(m_lpszTemplateName, owner != nullptr ? owner->m_hWnd : nullptr)) {
        m_bModal = false;
        return -1;
    }
    const HWND dialog = m_hWnd;
    ::ShowWindow(dialog, SW_SHOW);
    std::function<void(HWND)> script;
    if (!m_bEnded && DialogDriver::TakeModalScript(script))
        script(dialog);
    AfxPumpMessages();
    if (!m_bEnded && IsWindow(dialog)) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        AfxPumpMessages();
    }
    if (!m_bEnded)
        m_nModalResult = IDCANCEL;
    if (IsWindow(dialog))
        ::DestroyWindow(dialog);
    m_bModal = false;
    return m_nModalResult;
}

void CDialog::EndDialog(int result)
{
    if (m_bModal) {
        m_nModalResult = result;
        m_bEnded = true;
    }
    ShowWindow(SW_HIDE);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if ((msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) &&
        (msg->message < WM_MOUSEFIRST || msg->message > WM_MOUSELAST)) {
        return FALSE;
    }
    return IsDialogMessage(msg);
}

BOOL CDialog::IsDialogMessage(MSG* msg) { return m_hWnd != nullptr ? IsDialogMessageW(m_hWnd, msg) : FALSE; }

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control != nullptr)
        control->SetFocus();
}
