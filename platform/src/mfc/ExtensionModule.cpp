#include "mfc/ExtensionModule.h"

namespace {

HINSTANCE& resourceHandle()
{
    static HINSTANCE handle = nullptr;
    return handle;
}

} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (module == nullptr)
        return FALSE;
    state.bInitialized = TRUE;
    state.hModule = module;
    state.hResource = module;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all)
{
    (void)all;
    state.bInitialized = FALSE;
}

HINSTANCE AfxGetResourceHandle() { return resourceHandle(); }

void AfxSetResourceHandle(HINSTANCE resource) { resourceHandle() = resource; }

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource)
{
    (void)system;
}

void InitAcUiDLL() {}
