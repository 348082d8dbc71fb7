#include "AxisFileCommand.h"

#include "FileNamePrompt.h"
#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"

#include <dlfcn.h>

namespace {

using InsertAxisFile = int (*)(const wchar_t* path, const double insertion[3], CString* reason);

std::string& pluginPath()
{
    static std::string path;
    return path;
}

// The plug-in's entry, loaded once the module is; null with the reason
// reported when it cannot be had.
InsertAxisFile insertFunction()
{
    static InsertAxisFile insert = nullptr;
    if (insert != nullptr)
        return insert;
    if (!HostSession::Instance().Module().IsLoaded()) {
        acutPrintf(L"\nAXISFILE needs the module, which is not loaded.");
        HostSession::Instance().Fail(L"AXISFILE without the module");
        return nullptr;
    }
    void* plugin = dlopen(pluginPath().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (plugin != nullptr)
        insert = reinterpret_cast<InsertAxisFile>(dlsym(plugin, "cadhostInsertAxisFile"));
    if (insert == nullptr) {
        const char* reason = dlerror();
        HostSession::Instance().Fail(L"AXISFILE cannot be loaded: " +
                                     CString::FromUtf8(reason != nullptr ? reason : pluginPath()));
    }
    return insert;
}

} // namespace

void AxisFileCommand::Register(const wchar_t* group)
{
    acedRegCmds->addCommand(group, L"AXISFILE", L"AXISFILE", ACRX_CMD::MODAL, Run);
}

void AxisFileCommand::SetPluginPath(const std::string& path) { pluginPath() = path; }

void AxisFileCommand::Run()
{
    HostSession& session = HostSession::Instance();
    CString path;
    if (!FileNamePrompt::Ask(L"\nAxis file: ", path))
        return;
    ads_point insertion;
    if (acedGetPoint(nullptr, L"\nInsertion point: ", insertion) != RTNORM) {
        session.MarkCancelled();
        return;
    }
    const InsertAxisFile insert = insertFunction();
    if (insert == nullptr)
        return;
    CString reason;
    if (insert(path, insertion, &reason) == 1) {
        acutPrintf(L"\nInserted the grid of \"%s\".", path.GetString());
        return;
    }
    acutPrintf(L"\nThe grid of \"%s\" %s.", path.GetString(), reason.GetString());
    session.Fail(L"the grid of " + path + L" " + reason);
}
