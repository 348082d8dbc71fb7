#pragma once
// MFC's extension-module support and the host's dialog-class library. An
// extension module's dialog templates and strings are found through its
// dynamic-link-library record; there are no resources on this platform, so
// the calls only keep their state.

#include "win/WinTypes.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// TRUE with the module's state set; FALSE for a null instance.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);

class CDynLinkLibrary {
public:
    CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    virtual ~CDynLinkLibrary() = default;

    HMODULE m_hModule;
    HMODULE m_hResource;
};

// Initialises the host's dialog classes; nothing to do on this platform.
void InitAcUiDLL();
