#pragma once
// The module's life in the host: process attach and detach, and the load
// and unload sequences that acrxEntryPoint runs. Each step of a sequence is
// one function, in the order the sequence runs them.

#include "mfc/ExtensionModule.h"
#include "win/WinTypes.h"

class CAxisModule {
public:
    // The build stamp reported to the suite: date, then time.
    static constexpr const wchar_t* kBuildDate = L"Feb  9 2018";
    static constexpr const wchar_t* kBuildTime = L"15:39:21";

    static HINSTANCE Instance() { return s_instance; }
    static const AFX_EXTENSION_MODULE& ExtensionModule() { return s_extension; }

    static void ProcessAttach(HINSTANCE instance);
    static void ProcessDetach();
    static void Load(void* appId);
    static void Unload();

    // The floating-symbol callbacks handed to the suite's axis control.
    static void OnLoadMarks();
    static void OnUnloadMarks();

private:
    static void AttachExtensionModule(HINSTANCE instance);

    static void UnlockApplication(void* appId);
    static void RegisterPoleCallbacks();
    static void RegisterActivityMarkClass();
    static void CreateWatcher();
    static void CreateReactors();
    static void CreateAxisOperation();
    static void RegisterAmManagerClass();
    static void RegisterDimensionClass();
    static void RegisterAxisControlCallbacks();
    static void RegisterAxisCallbacks();
    static void AddCommands();

    static void WithdrawAxisControlCallbacks();
    static void WithdrawAxisCallbacks();
    static void WithdrawPoleCallbacks();
    static void ReleaseWatcher();
    static void ReleaseReactors();
    static void ReleaseAxisOperation();
    static void ReleaseEditingLogic();
    static void ReleasePositionService();
    static void ReleaseCommandObjects();
    static void RemoveCommandGroups();

    static HINSTANCE s_instance;
    static AFX_EXTENSION_MODULE s_extension;
    static CDynLinkLibrary* s_library;
};
