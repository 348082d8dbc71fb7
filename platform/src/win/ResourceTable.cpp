#include "win/ResourceTable.h"

#include "win/MenuTable.h"

#include <map>

namespace {

std::map<int, DialogTemplate>& dialogs()
{
    static std::map<int, DialogTemplate> table;
    return table;
}

} // namespace

void RegisterDialogResource(int id, const DialogTemplate& dialog) { dialogs()[id] = dialog; }

const DialogTemplate* FindDialogResource(int id)
{
    const auto it = dialogs().find(id);
    return it == dialogs().end() ? nullptr : &it->second;
}

void RegisterMenuResource(int id, const std::vector<MenuItemTemplate>& menu) { MenuTable::Register(id, menu); }

// The base units of the dialog font: 6 by 12 pixels.
int DialogUnitsToPixelsX(int units) { return units * 6 / 4; }
int DialogUnitsToPixelsY(int units) { return units * 12 / 8; }
