#pragma once
// The module's two entry points: the operating system's (attach, detach)
// and the host's (load and unload messages).

#include "arx/rx/AcRx.h"
#include "win/WinTypes.h"

// TRUE for every reason.
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

// kRetOK for every message; 1 loads the module, 2 unloads it.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message,
                                                                                  void* appId);
