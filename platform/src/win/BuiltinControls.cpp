// The built-in control classes: buttons with auto check and auto radio
// behaviour, single-line edits, statics, list boxes and tab controls.

#include "win/WindowTable.h"

#include <algorithm>

namespace {

constexpr int kListItemHeight = 16;
constexpr int kTabWidth = 60;

DWORD buttonType(const NativeWindow& w) { return w.style & BS_TYPEMASK; }

// The siblings of a radio button's group: from the last group mark at or
// before it up to, not including, the next mark, in template order.
std::vector<HWND> radioGroup(HWND button)
{
    const NativeWindow* parent = WindowTable::Find(GetParent(button));
    if (parent == nullptr)
        return {button};
    const auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), button);
    auto first = at;
    while (first != siblings.begin()) {
        const NativeWindow* w = WindowTable::Find(*first);
        if (w != nullptr && (w->style & WS_GROUP) != 0)
            break;
        --first;
    }
    std::vector<HWND> group;
    for (auto it = first; it != siblings.end(); ++it) {
        const NativeWindow* w = WindowTable::Find(*it);
        if (w == nullptr)
            continue;
        if (it != first && (w->style & WS_GROUP) != 0)
            break;
        group.push_back(*it);
    }
    return group;
}

void clickButton(HWND window)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || (w->style & WS_DISABLED) != 0)
        return;
    if (buttonType(*w) == BS_AUTOCHECKBOX) {
        w->check = w->check == 0 ? 1 : 0;
    } else if (buttonType(*w) == BS_AUTORADIOBUTTON) {
        for (HWND other : radioGroup(window)) {
            NativeWindow* o = WindowTable::Find(other);
            if (o != nullptr && buttonType(*o) == BS_AUTORADIOBUTTON)
                o->check = other == window ? 1 : 0;
        }
    }
    SetFocus(window);
    NotifyParent(window, BN_CLICKED);
}

void replaceSelection(HWND window, const std::wstring& text)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return;
    const int length = static_cast<int>(w->text.size());
    const int start = std::clamp(std::min(w->selStart, w->selEnd), 0, length);
    const int end = std::clamp(std::max(w->selStart, w->selEnd), 0, length);
    w->text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
    w->selStart = w->selEnd = start + static_cast<int>(text.size());
    NotifyParent(window, EN_CHANGE);
}

void typeIntoEdit(HWND window, wchar_t ch)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || (w->style & WS_DISABLED) != 0)
        return;
    if (ch == L'\b') {
        if (w->selStart == w->selEnd && w->selStart > 0)
            --w->selStart;
        replaceSelection(window, std::wstring());
    } else if (ch >= L' ') {
        replaceSelection(window, std::wstring(1, ch));
    }
}

void notifyTab(HWND window, UINT code)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || w->parent == nullptr)
        return;
    NMHDR header;
    header.hwndFrom = window;
    header.idFrom = static_cast<UINT_PTR>(w->id);
    header.code = code;
    SendMessageW(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&header));
}

} // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    switch (message) {
    case BM_GETCHECK:
        return w->check;
    case BM_SETCHECK:
        w->check = static_cast<int>(wParam);
        return 0;
    case BM_CLICK:
    case WM_LBUTTONUP:
        clickButton(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        DefWindowProcW(window, message, wParam, lParam);
        w->selStart = w->selEnd = static_cast<int>(w->text.size());
        NotifyParent(window, EN_CHANGE);
        return TRUE;
    case EM_SETSEL: {
        const int length = static_cast<int>(w->text.size());
        const int start = static_cast<int>(static_cast<LONG_PTR>(wParam));
        const int end = static_cast<int>(lParam);
        w->selStart = start < 0 ? length : std::min(start, length);
        w->selEnd = end < 0 ? length : std::min(end, length);
        return 0;
    }
    case EM_REPLACESEL:
        replaceSelection(window, lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"");
        return 0;
    case WM_CHAR:
        typeIntoEdit(window, static_cast<wchar_t>(wParam));
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    const int count = static_cast<int>(w->items.size());
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    switch (message) {
    case LB_ADDSTRING:
        w->items.emplace_back(lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"");
        w->itemData.resize(w->items.size());
        if ((w->style & LBS_SORT) != 0)
            std::stable_sort(w->items.begin(), w->items.end());
        return count;
    case LB_DELETESTRING:
        if (index < 0 || index >= count)
            return LB_ERR;
        w->items.erase(w->items.begin() + index);
        w->itemData.resize(w->items.size() + 1);
        w->itemData.erase(w->itemData.begin() + index);
        if (w->curSel >= count - 1)
            w->curSel = -1;
        return count - 1;
    case LB_RESETCONTENT:
        w->items.clear();
        w->itemData.clear();
        w->curSel = -1;
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_SETCURSEL:
        w->curSel = index >= 0 && index < count ? index : -1;
        return index >= 0 && index < count ? index : LB_ERR;
    case LB_GETCURSEL:
        return w->curSel;
    case LB_SETITEMDATA:
        if (index < 0 || index >= count)
            return LB_ERR;
        w->itemData.resize(w->items.size());
        w->itemData[static_cast<std::size_t>(index)] = lParam;
        return 0;
    case LB_GETITEMDATA:
        if (index < 0 || index >= count)
            return LB_ERR;
        return index < static_cast<int>(w->itemData.size()) ? w->itemData[static_cast<std::size_t>(index)] : 0;
    case LB_GETTEXTLEN:
        return index >= 0 && index < count ? static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].size())
                                           : LB_ERR;
    case LB_GETTEXT: {
        if (index < 0 || index >= count || lParam == 0)
            return LB_ERR;
        const std::wstring& item = w->items[static_cast<std::size_t>(index)];
        std::copy(item.begin(), item.end(), reinterpret_cast<LPWSTR>(lParam));
        reinterpret_cast<LPWSTR>(lParam)[item.size()] = L'\0';
        return static_cast<LRESULT>(item.size());
    }
    case WM_LBUTTONDOWN: {
        const int item = GET_Y_LPARAM(lParam) / kListItemHeight;
        SetFocus(window);
        if (item < 0 || item >= count || item == w->curSel)
            return 0;
        w->curSel = item;
        if ((w->style & LBS_NOTIFY) != 0)
            NotifyParent(window, LBN_SELCHANGE);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    const int count = static_cast<int>(w->items.size());
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    switch (message) {
    case TCM_INSERTITEMW: {
        const int at = std::clamp(index, 0, count);
        const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
        w->items.insert(w->items.begin() + at, item != nullptr && item->pszText != nullptr ? item->pszText : L"");
        if (w->curSel < 0)
            w->curSel = 0;
        else if (at <= w->curSel && count > 0)
            ++w->curSel;
        return at;
    }
    case TCM_DELETEALLITEMS:
        w->items.clear();
        w->curSel = -1;
        return TRUE;
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_GETCURSEL:
        return w->curSel;
    case TCM_SETCURSEL: {
        const int old = w->curSel;
        if (index < 0 || index >= count)
            return -1;
        w->curSel = index;
        return old;
    }
    case WM_LBUTTONDOWN: {
        const int tab = GET_X_LPARAM(lParam) / kTabWidth;
        if (tab < 0 || tab >= count || tab == w->curSel)
            return 0;
        notifyTab(window, TCN_SELCHANGING);
        if ((w = WindowTable::Find(window)) == nullptr)
            return 0;
        w->curSel = tab;
        notifyTab(window, TCN_SELCHANGE);
        return 0;
    }
    case WM_RBUTTONDOWN:
        notifyTab(window, NM_RCLICK);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
