#pragma once
// The host's drawing view, the window the current drawing is shown in.

#include "mfc/Wnd.h"

// Made on first use as a child of the main frame (acedGetAcadFrame).
CWnd* acedGetAcadDwgView();
