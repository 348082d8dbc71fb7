#include "mfc/DataExchange.h"

#include "mfc/Exception.h"
#include "mfc/Wnd.h"
#include "win/Crt.h"

#include <cwchar>

namespace {

CString controlText(HWND control)
{
    CString text;
    if (CWnd* wnd = CWnd::FromHandle(control))
        wnd->GetWindowText(text);
    return text;
}

void failWith(CDataExchange* dx, const wchar_t* message)
{
    MessageBoxW(dx->m_pDlgWnd != nullptr ? dx->m_pDlgWnd->m_hWnd : nullptr, message, L"", MB_OK | MB_ICONWARNING);
    dx->Fail();
}

bool parseNumber(const CString& text, bool integer, double& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    value = integer ? static_cast<double>(std::wcstol(trimmed.GetString(), &end, 10))
                    : std::wcstod(trimmed.GetString(), &end);
    return end != nullptr && *end == L'\0';
}

} // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate),
      m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    const HWND control = ::GetDlgItem(m_pDlgWnd != nullptr ? m_pDlgWnd->m_hWnd : nullptr, id);
    if (control == nullptr)
        AfxThrowInvalidArgException();
    m_hWndLastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl != nullptr)
        ::SetFocus(m_hWndLastControl);
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = controlText(control);
    else
        SetWindowTextW(control, value.GetString());
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextW(control, std::to_wstring(value).c_str());
        return;
    }
    double parsed = 0.0;
    if (!parseNumber(controlText(control), true, parsed) || parsed < -2147483648.0 || parsed > 2147483647.0)
        failWith(dx, L"请输入一个整数。");
    value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        CString text;
        text.Format(L"%.*g", 15, value);
        SetWindowTextW(control, text.GetString());
        return;
    }
    double parsed = 0.0;
    if (!parseNumber(controlText(control), false, parsed))
        failWith(dx, L"请输入一个数字。");
    value = parsed;
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0));
    else
        SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (; control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
        if (index > 0 && (GetWindowLongPtrW(control, GWL_STYLE) & WS_GROUP) != 0)
            break;
        wchar_t className[16] = {};
        GetClassNameW(control, className, 16);
        if ((GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) != BS_AUTORADIOBUTTON ||
            std::wcscmp(className, L"Button") != 0) {
            continue;
        }
        if (dx->m_bSaveAndValidate) {
            if (SendMessageW(control, BM_GETCHECK, 0, 0) != 0)
                value = index;
        } else {
            SendMessageW(control, BM_SETCHECK, index == value ? 1 : 0, 0);
        }
        ++index;
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd != nullptr)
        return;
    const HWND window = dx->PrepareCtrl(id);
    if (!control.SubclassWindow(window))
        AfxThrowInvalidArgException();
}
