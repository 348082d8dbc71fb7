#pragma once
// The class library's current resource handle, where templates and menus are looked up.

#include "win/WinTypes.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
HINSTANCE AfxGetInstanceHandle();
