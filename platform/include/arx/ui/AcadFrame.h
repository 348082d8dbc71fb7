#pragma once
// The host's main frame window, the parent of the module's dialogs.

#include "mfc/Wnd.h"

// Made on first use, a visible top-level window of 1920 x 1080 pixels.
CWnd* acedGetAcadFrame();
