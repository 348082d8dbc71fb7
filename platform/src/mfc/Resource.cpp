#include "mfc/Resource.h"

namespace {

HINSTANCE& resourceHandle()
{
    static HINSTANCE instance = nullptr;
    return instance;
}

} // namespace

HINSTANCE AfxGetResourceHandle() { return resourceHandle(); }
void AfxSetResourceHandle(HINSTANCE instance) { resourceHandle() = instance; }
HINSTANCE AfxGetInstanceHandle() { return nullptr; }
