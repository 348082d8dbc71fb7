#pragma once
// The module loaded at run time: its file mapped with the dynamic loader and
// its acrxEntryPoint told of the load and the unload. The file stays mapped
// after an unload (RTLD_NODELETE), so that the custom classes it leaves
// registered never point into unmapped code.

#include "arx/rx/AcRx.h"

#include <string>

class ModuleLoader {
public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Maps the file (once) and sends the load message; false with the
    // reason when the file cannot be mapped, has no entry point or is
    // loaded already.
    bool Load(const std::string& path, std::string& error);
    // Sends the unload message; false with the reason when nothing is
    // loaded or, unless forced, the module has not unlocked itself.
    bool Unload(bool force, std::string& error);
    bool IsLoaded() const { return m_loaded; }
    // The file's path as given to Load.
    const std::string& Path() const { return m_path; }

private:
    using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode message, void* appId);

    void* m_handle = nullptr;
    EntryPoint m_entry = nullptr;
    std::string m_path;
    bool m_loaded = false;
};
