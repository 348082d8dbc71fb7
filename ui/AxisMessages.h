#pragma once
// The private window messages between the axis tables, the design pages
// and the design frame, and the table's cell notifications.

#include "win/WinUser.h"

constexpr UINT WM_AXISPAGE_OK = 0x450;
constexpr UINT WM_AXISPAGE_CANCEL = 0x451;
constexpr UINT WM_AXISPAGE_IMPORTFILE = 0x453;
constexpr UINT WM_AXISPAGE_SELECTAXIS = 0x455;
constexpr UINT WM_AXISPAGE_RENUMBER = 0x456;
constexpr UINT WM_AXISPAGE_MEASURE = 0x457;
constexpr UINT WM_AXISGRID_ROWCHANGED = 0x458;
constexpr UINT WM_AXISPAGE_HINT = 0x459;
constexpr UINT WM_AXISPAGE_APPLYFLOORS = 0x45A;
constexpr UINT WM_AXISFRAME_INITCHECK = 0x80A;

// wParam of WM_AXISGRID_ROWCHANGED.
enum AxisRowChange : WPARAM { kRowAdded = 0, kRowInserted = 1, kRowDeleted = 2, kRowEnter = 3 };

// WM_NOTIFY codes of the dataset table: a cell text is about to be stored
// (answer 2 to refuse it), and it has been stored.
constexpr UINT GRIDN_BEFORESETTEXT = 0xff48;
constexpr UINT GRIDN_AFTERSETTEXT = 0xff47;
constexpr LRESULT kRefuseCellText = 2;
