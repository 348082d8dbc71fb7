#pragma once
// MFC's menu over a platform menu.

#include "mfc/Wnd.h"

#include <memory>
#include <vector>

class CMenu : public CObject {
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    BOOL LoadMenu(UINT id);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();
    // A wrapper of the popup, owned by this menu.
    CMenu* GetSubMenu(int position);
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

private:
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
