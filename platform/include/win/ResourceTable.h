#pragma once
// The module's compiled resources. A module registers its dialog templates
// and menus once at load, as a resource compiler would have bound them into
// its image; LoadMenuW and the class library's dialog creation read them.

#include "win/WinUser.h"

#include <string>
#include <vector>

struct DialogItemTemplate {
    int id = -1;
    std::wstring className; // "Button", "Edit", "Static", "ListBox", "SysTabControl32" or a registered class
    std::wstring text;
    DWORD style = 0; // WS_VISIBLE is added unless hidden
    bool hidden = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DialogTemplate {
    std::wstring caption;
    DWORD style = 0;
    int width = 0; // dialog units
    int height = 0;
    int fontSize = 9;
    std::wstring fontName;
    std::vector<DialogItemTemplate> items; // in template order
};

struct MenuItemTemplate {
    UINT id = 0; // 0 with children: a popup
    std::wstring text;
    std::vector<MenuItemTemplate> children;
};

void RegisterDialogResource(int id, const DialogTemplate& dialog);
const DialogTemplate* FindDialogResource(int id);
void RegisterMenuResource(int id, const std::vector<MenuItemTemplate>& menu);

// Dialog units to pixels, for the dialog font's base units.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
