#include "win/MenuTable.h"

#include "hooks/DialogDriver.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <map>

namespace {

struct Menus {
    std::map<int, std::vector<MenuItemTemplate>> resources;
    std::map<HMENU, NativeMenu> menus;
    std::uintptr_t next = 0x100;
};

Menus& menus()
{
    static Menus m;
    return m;
}

HMENU build(const std::vector<MenuItemTemplate>& items)
{
    const HMENU menu = MenuTable::Create();
    for (const MenuItemTemplate& item : items) {
        if (!item.children.empty())
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(build(item.children)), item.text.c_str());
        else
            AppendMenuW(menu, MF_STRING, item.id, item.text.c_str());
    }
    return menu;
}

} // namespace

void MenuTable::Register(int id, const std::vector<MenuItemTemplate>& menu) { menus().resources[id] = menu; }

const std::vector<MenuItemTemplate>* MenuTable::Resource(int id)
{
    const auto it = menus().resources.find(id);
    return it == menus().resources.end() ? nullptr : &it->second;
}

HMENU MenuTable::Create()
{
    menus().next += 4;
    const HMENU menu = reinterpret_cast<HMENU>(menus().next);
    menus().menus[menu] = NativeMenu();
    return menu;
}

NativeMenu* MenuTable::Find(HMENU menu)
{
    const auto it = menus().menus.find(menu);
    return it == menus().menus.end() ? nullptr : &it->second;
}

void MenuTable::Destroy(HMENU menu)
{
    NativeMenu* m = Find(menu);
    if (m == nullptr)
        return;
    const std::vector<NativeMenu::Item> items = m->items;
    menus().menus.erase(menu);
    for (const NativeMenu::Item& item : items)
        Destroy(item.popup);
}

HMENU CreatePopupMenu() { return MenuTable::Create(); }

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text)
{
    NativeMenu* m = MenuTable::Find(menu);
    if (m == nullptr)
        return FALSE;
    NativeMenu::Item item;
    item.text = text != nullptr ? text : L"";
    if ((flags & MF_POPUP) != 0)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    m->items.push_back(item);
    return TRUE;
}

BOOL DestroyMenu(HMENU menu)
{
    if (MenuTable::Find(menu) == nullptr)
        return FALSE;
    MenuTable::Destroy(menu);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const NativeMenu* m = MenuTable::Find(menu);
    if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size()))
        return nullptr;
    return m->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu)
{
    const NativeMenu* m = MenuTable::Find(menu);
    return m == nullptr ? -1 : static_cast<int>(m->items.size());
}

UINT GetMenuItemID(HMENU menu, int position)
{
    const NativeMenu* m = MenuTable::Find(menu);
    if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size()))
        return static_cast<UINT>(-1);
    const NativeMenu::Item& item = m->items[static_cast<std::size_t>(position)];
    return item.popup != nullptr ? static_cast<UINT>(-1) : item.id;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int size, UINT flags)
{
    const NativeMenu* m = MenuTable::Find(menu);
    if (m == nullptr)
        return 0;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const bool match = (flags & MF_BYPOSITION) != 0 ? i == item : m->items[i].id == item;
        if (!match)
            continue;
        const std::wstring& text = m->items[i].text;
        if (buffer == nullptr || size <= 0)
            return static_cast<int>(text.size());
        const int n = std::min(static_cast<int>(text.size()), size - 1);
        std::wmemcpy(buffer, text.data(), static_cast<std::size_t>(n));
        buffer[n] = L'\0';
        return n;
    }
    return 0;
}

HMENU LoadMenuW(HINSTANCE, LPCWSTR name)
{
    const int id = static_cast<int>(reinterpret_cast<UINT_PTR>(name));
    const std::vector<MenuItemTemplate>* resource = MenuTable::Resource(id);
    return resource == nullptr ? nullptr : build(*resource);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND owner, const RECT*)
{
    const NativeMenu* m = MenuTable::Find(menu);
    if (m == nullptr || !IsWindow(owner))
        return FALSE;
    std::vector<CString> items;
    for (const NativeMenu::Item& item : m->items) {
        CString line;
        line.Format(L"%u %s", item.id, item.text.c_str());
        items.push_back(line);
    }
    const UINT choice = DialogDriver::TakeMenuChoice(items);
    const bool offered = std::any_of(m->items.begin(), m->items.end(), [choice](const NativeMenu::Item& item) {
        return item.popup == nullptr && item.id == choice;
    });
    if (choice == 0 || !offered)
        return FALSE;
    if ((flags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(choice);
    PostMessageW(owner, WM_COMMAND, MAKEWPARAM(choice, 0), 0);
    return TRUE;
}
