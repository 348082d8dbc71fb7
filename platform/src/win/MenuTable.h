#pragma once
// Menus made from menu resources or by CreatePopupMenu, found by handle.

#include "win/ResourceTable.h"

#include <string>
#include <vector>

struct NativeMenu {
    struct Item {
        UINT id = 0;
        std::wstring text;
        HMENU popup = nullptr;
    };
    std::vector<Item> items;
};

class MenuTable {
public:
    static void Register(int id, const std::vector<MenuItemTemplate>& menu);
    static const std::vector<MenuItemTemplate>* Resource(int id);
    static HMENU Create();
    static NativeMenu* Find(HMENU menu);
    static void Destroy(HMENU menu);
};
