#pragma once
// The class library's message box, owned by the main window.

#include "win/WinUser.h"

int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
