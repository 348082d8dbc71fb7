#include "ModuleCommands.h"

#include "FileNamePrompt.h"
#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdCommandStack.h"

#include <filesystem>

namespace {

// The typed file name; false on Esc and, with the reason reported, for none.
bool askName(const wchar_t* prompt, const wchar_t* command, std::filesystem::path& name)
{
    CString text;
    if (!FileNamePrompt::Ask(prompt, text))
        return false;
    if (text.IsEmpty()) {
        acutPrintf(L"\n%s needs a file name.", command);
        HostSession::Instance().Fail(CString(command) + L" without a file name");
        return false;
    }
    name = std::filesystem::path(text.ToUtf8());
    return true;
}

bool namesLoadedModule(const std::filesystem::path& name)
{
    const std::filesystem::path loaded(HostSession::Instance().Module().Path());
    return name == loaded || name == loaded.filename() || name == loaded.stem();
}

void report(const std::string& error)
{
    const CString text = CString::FromUtf8(error);
    acutPrintf(L"\n%s", text.GetString());
    HostSession::Instance().Fail(text);
}

} // namespace

void ModuleCommands::Register(const wchar_t* group)
{
    acedRegCmds->addCommand(group, L"ARXLOAD", L"ARXLOAD", ACRX_CMD::MODAL, Load);
    acedRegCmds->addCommand(group, L"ARXUNLOAD", L"ARXUNLOAD", ACRX_CMD::MODAL, Unload);
}

void ModuleCommands::Load()
{
    std::filesystem::path name;
    if (!askName(L"\nEnter ARX file name to load: ", L"ARXLOAD", name))
        return;
    ModuleLoader& module = HostSession::Instance().Module();
    const std::string path = namesLoadedModule(name) ? module.Path() : std::filesystem::absolute(name).string();
    std::string error;
    if (!module.Load(path, error))
        report(error);
    else
        acutPrintf(L"\n%s loaded.", CString::FromUtf8(path).GetString());
}

void ModuleCommands::Unload()
{
    std::filesystem::path name;
    if (!askName(L"\nEnter ARX file name to unload: ", L"ARXUNLOAD", name))
        return;
    ModuleLoader& module = HostSession::Instance().Module();
    std::string error;
    if (!module.IsLoaded() || !namesLoadedModule(name)) {
        report(name.string() + " is not loaded");
        return;
    }
    if (!module.Unload(false, error))
        report(error);
    else
        acutPrintf(L"\n%s unloaded.", CString::FromUtf8(module.Path()).GetString());
}
