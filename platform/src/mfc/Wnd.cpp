#include "mfc/Wnd.h"

#include "mfc/DataExchange.h"
#include "mfc/Exception.h"
#include "win/WindowTable.h"

#include <map>
#include <memory>
#include <vector>

namespace {

struct WndState {
    std::map<HWND, CWnd*> permanent;
    std::map<HWND, std::unique_ptr<CWnd>> temporary;
    CWnd* creating = nullptr;
    HWND lockout = nullptr;
    std::vector<MSG> current;
};

WndState& state()
{
    // The window table must outlive the temporary objects, whose destructors
    // ask it about their windows: made first, it is destroyed last.
    static const bool tableFirst = IsWindow(reinterpret_cast<HWND>(1)) || true;
    (void)tableFirst;
    static WndState s;
    return s;
}

void dropStaleTemporaries()
{
    auto& temps = state().temporary;
    for (auto it = temps.begin(); it != temps.end();) {
        if (!IsWindow(it->first)) {
            it->second->m_hWnd = nullptr;
            it = temps.erase(it);
        } else {
            ++it;
        }
    }
}

void attachCreating(HWND window)
{
    CWnd* wnd = state().creating;
    state().creating = nullptr;
    if (wnd != nullptr)
        wnd->SubclassWindow(window);
}

// Holds the message being dispatched, for Default().
class CurrentMessage {
public:
    CurrentMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        MSG msg;
        msg.hwnd = window;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        state().current.push_back(msg);
    }
    ~CurrentMessage() { state().current.pop_back(); }
    CurrentMessage(const CurrentMessage&) = delete;
    CurrentMessage& operator=(const CurrentMessage&) = delete;
};

} // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(window);
    if (wnd == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

int AfxPumpMessages()
{
    int count = 0;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ++count;
        if (!IsWindow(msg.hwnd))
            continue;
        if (CWnd::WalkPreTranslateTree(nullptr, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return count;
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (IsWindow(m_hWnd) && state().permanent.count(m_hWnd) != 0 && state().permanent[m_hWnd] == this) {
        const HWND window = m_hWnd;
        ::DestroyWindow(window);
        if (state().permanent.count(window) != 0)
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    const auto it = state().permanent.find(window);
    return it == state().permanent.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (window == nullptr || !IsWindow(window))
        return nullptr;
    if (CWnd* wnd = FromHandlePermanent(window))
        return wnd;
    dropStaleTemporaries();
    auto& slot = state().temporary[window];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = window;
    }
    return slot.get();
}

BOOL CWnd::Attach(HWND window)
{
    if (window == nullptr || m_hWnd != nullptr || FromHandlePermanent(window) != nullptr)
        return FALSE;
    state().permanent[window] = this;
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND window = m_hWnd;
    if (window != nullptr) {
        state().permanent.erase(window);
        if (m_pfnSuper != nullptr && GetWindowProc(window) == AfxWndProc)
            SetWindowProc(window, m_pfnSuper);
    }
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!IsWindow(window) || !Attach(window))
        return FALSE;
    m_pfnSuper = SetWindowProc(window, AfxWndProc);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return parent != nullptr ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id)
{
    if (m_hWnd != nullptr)
        return FALSE;
    state().creating = this;
    WindowTable::SetCreateHook(attachCreating);
    const HWND window =
        CreateWindowExW(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    WindowTable::TakeCreateHook();
    state().creating = nullptr;
    return window != nullptr && window == m_hWnd ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd != nullptr ? ::DestroyWindow(m_hWnd) : FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = m_hWnd;
    CurrentMessage current(window, message, wParam, lParam);
    LRESULT result = 0;
    const BOOL handled = OnWndMsg(message, wParam, lParam, &result);
    if (!IsWindow(window))
        return result;
    if (!handled)
        result = DefWindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        OnNcDestroyed();
    return result;
}

void CWnd::OnNcDestroyed()
{
    Detach();
    PostNcDestroy();
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (entry == nullptr)
        return FALSE;
    *result = entry->pfn(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification while UpdateData moves data is dropped.
    if (lParam != 0 && state().lockout != nullptr && state().lockout == m_hWnd)
        return TRUE;
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    if (state().lockout != nullptr && state().lockout == m_hWnd)
        return TRUE;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (entry == nullptr)
        return FALSE;
    *result = entry->pfn(this, static_cast<WPARAM>(header->idFrom), lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == nullptr)
        return 0;
    if (m_pfnSuper != nullptr)
        return m_pfnSuper(m_hWnd, message, wParam, lParam);
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    if (state().current.empty())
        return 0;
    const MSG msg = state().current.back();
    return msg.hwnd == m_hWnd ? DefWindowProc(msg.message, msg.wParam, msg.lParam) : 0;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::PostNcDestroy() {}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    const HWND target = msg->hwnd;
    for (HWND window = target; window != nullptr; window = ::GetParent(window)) {
        if (CWnd* wnd = FromHandlePermanent(window)) {
            if (wnd->PreTranslateMessage(msg))
                return TRUE;
            if (!IsWindow(window) || !IsWindow(target))
                return TRUE;
        }
        if (window == stop)
            break;
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

HWND CWnd::LockedOutWindow() { return state().lockout; }

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    if (m_hWnd == nullptr)
        return FALSE;
    CDataExchange dx(this, saveAndValidate);
    const HWND previous = state().lockout;
    state().lockout = m_hWnd;
    BOOL ok = FALSE;
    try {
        DoDataExchange(&dx);
        ok = TRUE;
    } catch (CUserException* e) {
        e->Delete();
    }
    state().lockout = previous;
    return ok;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::SetWindowText(LPCWSTR text) { SetWindowTextW(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const
{
    const int length = GetWindowTextLengthW(m_hWnd);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int n = GetWindowTextW(m_hWnd, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    text = CString(buffer);
}

int CWnd::GetWindowTextLength() const { return GetWindowTextLengthW(m_hWnd); }
void CWnd::SetDlgItemText(int id, LPCWSTR text) { SetWindowTextW(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

CWnd* CWnd::SetFocus()
{
    if (m_hWnd == nullptr)
        return nullptr;
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    if (m_hWnd == nullptr)
        return FALSE;
    SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((GetStyle() & ~remove) | add));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    if (m_hWnd == nullptr)
        return FALSE;
    SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>((GetExStyle() & ~remove) | add));
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!::GetWindowRect(m_hWnd, rect) && rect != nullptr)
        *rect = RECT{};
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!::GetClientRect(m_hWnd, rect) && rect != nullptr)
        *rect = RECT{};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect != nullptr)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (m_hWnd == nullptr)
        return;
    CRect own;
    GetWindowRect(&own);
    CRect area(0, 0, 1920, 1080);
    const HWND owner = alternateOwner != nullptr ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
    if (owner != nullptr && (GetStyle() & WS_CHILD) == 0)
        ::GetWindowRect(owner, &area);
    const int x = area.left + (area.Width() - own.Width()) / 2;
    const int y = area.top + (area.Height() - own.Height()) / 2;
    MoveWindow(x, y, own.Width(), own.Height());
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    RECT own;
    if (rect == nullptr || !::GetWindowRect(m_hWnd, &own))
        return;
    rect->left -= own.left;
    rect->right -= own.left;
    rect->top -= own.top;
    rect->bottom -= own.top;
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }

CDC* CWnd::GetDC()
{
    const HDC dc = ::GetDC(m_hWnd);
    return dc != nullptr ? CDC::FromHandle(dc) : nullptr;
}

int CWnd::ReleaseDC(CDC* dc)
{
    if (dc == nullptr)
        return 0;
    const HDC handle = dc->m_hDC;
    CDC::DeleteTempMap(handle);
    return ::ReleaseDC(m_hWnd, handle);
}

void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
