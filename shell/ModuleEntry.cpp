#include "shell/ModuleEntry.h"

#include "shell/AxisModule.h"

#include <dlfcn.h>

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        CAxisModule::ProcessAttach(instance);
    else if (reason == DLL_PROCESS_DETACH)
        CAxisModule::ProcessDetach();
    return TRUE;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    if (message == AcRx::kInitAppMsg)
        CAxisModule::Load(appId);
    else if (message == AcRx::kUnloadAppMsg)
        CAxisModule::Unload();
    return AcRx::kRetOK;
}

namespace {

// The module's file as the loader mapped it: its instance handle.
HINSTANCE thisModule()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&DllMain), &info) == 0)
        return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

// The loader's mapping and unmapping of the file stand for the process
// attach and detach.
struct ProcessAttachment {
    ProcessAttachment() { DllMain(thisModule(), DLL_PROCESS_ATTACH, nullptr); }
    ~ProcessAttachment() { DllMain(CAxisModule::Instance(), DLL_PROCESS_DETACH, nullptr); }
};

const ProcessAttachment g_attachment;

} // namespace
