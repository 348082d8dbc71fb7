#include "mfc/Menu.h"

#include "mfc/Resource.h"

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT id)
{
    if (m_hMenu != nullptr)
        return FALSE;
    m_hMenu = LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(static_cast<int>(id)));
    return m_hMenu != nullptr ? TRUE : FALSE;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu != nullptr || menu == nullptr)
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    for (auto& sub : m_subMenus)
        sub->m_hMenu = nullptr;
    m_subMenus.clear();
    return menu;
}

BOOL CMenu::DestroyMenu()
{
    for (auto& sub : m_subMenus)
        sub->m_hMenu = nullptr;
    m_subMenus.clear();
    if (m_hMenu == nullptr)
        return FALSE;
    const BOOL ok = ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    return ok;
}

CMenu* CMenu::GetSubMenu(int position)
{
    const HMENU popup = ::GetSubMenu(m_hMenu, position);
    if (popup == nullptr)
        return nullptr;
    for (auto& sub : m_subMenus) {
        if (sub->m_hMenu == popup)
            return sub.get();
    }
    m_subMenus.push_back(std::make_unique<CMenu>());
    m_subMenus.back()->m_hMenu = popup;
    return m_subMenus.back().get();
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, rect);
}
