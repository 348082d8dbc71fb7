// cadhost: the command-line CAD host. See HostOptions::Usage for its command
// line and the form of its scripts.

#include "AxisFileCommand.h"
#include "CommandRunner.h"
#include "FileCommands.h"
#include "HostCommands.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "ScriptSupplier.h"
#include "ViewCommands.h"

#include "arx/doc/AcApDocManager.h"
#include "hooks/CommandLine.h"
#include "hooks/PickTest.h"
#include "project/ProjectDatabase.h"
#include "win/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path hostFolder()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

int fail(const std::string& message)
{
    CommandLine::WriteError(CString::FromUtf8("cadhost: " + message));
    return 1;
}

int runScript(std::istream& in, bool terminal, const std::string& name)
{
    ScriptSupplier script(in, terminal);
    if (!script.Problem().IsEmpty())
        return fail("the script " + name + " cannot be read: " + script.Problem().ToUtf8());
    if (!script.Note().IsEmpty())
        CommandLine::WriteError(CString::FromUtf8("cadhost: the script " + name + ": ") + script.Note());
    CommandRunner runner(script);
    runner.Run();
    return HostSession::Instance().ErrorCount() == 0 ? 0 : 1;
}

// Opened once the module is loaded, so that its custom entities are read as
// themselves, not as proxies; the untitled drawing gives way to it.
int openDrawing(const HostOptions& options)
{
    if (options.drawing.empty())
        return 0;
    AcApDocument* untitled = acDocManager->curDocument();
    if (!FileCommands::OpenDrawing(CString::FromUtf8(options.drawing)))
        return fail("the drawing " + options.drawing + " cannot be opened");
    acDocManager->closeDocument(untitled);
    return 0;
}

int runScript(const HostOptions& options)
{
    if (options.script.empty() || options.script == "-")
        return runScript(std::cin, isatty(STDIN_FILENO) != 0, "on standard input");
    errno = 0;
    std::ifstream in(options.script, std::ios::binary);
    if (!in)
        return fail("the script " + options.script + " cannot be read: " + std::strerror(errno != 0 ? errno : EIO));
    return runScript(in, false, options.script);
}

int run(const HostOptions& options)
{
    CString reason;
    if (!options.project.empty() && CProjectDatabase::Open(CString::FromUtf8(options.project), &reason) == 0)
        return fail("the project " + options.project + " cannot be opened: " + reason.ToUtf8());
    if (options.aperture > 0)
        PickTest::SetAperture(options.aperture);
    acDocManager->appContextNewDocument(nullptr);
    HostCommands::Register();
    ViewCommands::StartUp();
    AxisFileCommand::SetPluginPath((hostFolder() / "cadhost-axisfile.so").string());

    const std::string module =
        options.module.empty() ? (hostFolder() / "Kestrum18_x64.arx").string() : fs::absolute(options.module).string();
    std::string error;
    if (!HostSession::Instance().Module().Load(module, error))
        return fail("the module cannot be loaded: " + error);

    int status = openDrawing(options);
    if (status == 0)
        status = runScript(options);
    if (HostSession::Instance().Module().IsLoaded())
        HostSession::Instance().Module().Unload(true, error);
    acDocManager->closeAllDocuments();
    // Failed project writes and reads and failed file writes were reported
    // as they happened.
    const bool failed = CProjectDatabase::ReportedFailures() != 0 || CFileReplacement::FailureCount() != 0;
    return status == 0 && failed ? 1 : status;
}

} // namespace

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "cadhost: %s\n%s", error.c_str(), HostOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::Usage(), stdout);
        return 0;
    }
    CommandLine::SetEcho(true);
    return run(options);
}
