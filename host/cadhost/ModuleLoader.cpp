#include "ModuleLoader.h"

#include "arx/rx/AcRxDynamicLinker.h"

#include <dlfcn.h>

ModuleLoader::~ModuleLoader()
{
    std::string ignored;
    if (m_loaded)
        Unload(true, ignored);
    if (m_handle != nullptr)
        dlclose(m_handle);
}

bool ModuleLoader::Load(const std::string& path, std::string& error)
{
    if (m_loaded) {
        error = m_path + " is loaded already";
        return false;
    }
    if (m_handle == nullptr || path != m_path) {
        // Global, so that host plug-ins bind to the module's classes.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* reason = dlerror();
            error = reason != nullptr ? reason : path + " cannot be loaded";
            return false;
        }
        auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "acrxEntryPoint"));
        if (entry == nullptr) {
            dlclose(handle);
            error = path + " has no acrxEntryPoint";
            return false;
        }
        if (m_handle != nullptr)
            dlclose(m_handle);
        m_handle = handle;
        m_entry = entry;
        m_path = path;
    }
    m_entry(AcRx::kInitAppMsg, m_handle);
    m_loaded = true;
    return true;
}

bool ModuleLoader::Unload(bool force, std::string& error)
{
    if (!m_loaded) {
        error = "no module is loaded";
        return false;
    }
    if (!force && acrxDynamicLinker->isApplicationLocked(m_handle)) {
        error = m_path + " is locked and cannot be unloaded";
        return false;
    }
    m_entry(AcRx::kUnloadAppMsg, m_handle);
    m_loaded = false;
    return true;
}
