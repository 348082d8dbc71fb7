#pragma once
// The module's dialog templates and menus.

constexpr int IDD_AXIS_LINE_PAGE = 206;
constexpr int IDR_AXIS_TABLE_MENU = 207;
constexpr int IDD_AXIS_FRAME = 209;
constexpr int IDD_AXIS_ARC_PAGE = 210;
constexpr int IDD_AXIS_SELECT = 211;

constexpr int IDC_AXIS_TABLE = 226;
constexpr int IDC_AXIS_PREVIEW = 228;

constexpr unsigned ID_AXIS_ROW_ADD = 32768;
constexpr unsigned ID_AXIS_ROW_DELETE = 32769;
constexpr unsigned ID_AXIS_ROW_INSERT = 32770;

// Binds the templates 206, 209, 210 and 211 and menu 207 into the module's
// resources; later calls do nothing.
void RegisterAxisResources();
