// The command-line host's script reader and command runner in process, with
// the module loaded as the host loads it: any script runs to its end with
// no sanitizer report and no abort, and every command it starts ends
// (ended, cancelled or failed). The scripts run in a scratch folder holding
// the examples; one that names a file elsewhere (an absolute path, "..")
// is not run.

#include "support/FuzzCheck.h"

#include "AxisFileCommand.h"
#include "CommandRunner.h"
#include "HostCommands.h"
#include "HostSession.h"
#include "ScriptSupplier.h"
#include "ViewCommands.h"

#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEditor.h"
#include "arx/ed/AcEditorReactor.h"
#include "hooks/DialogDriver.h"
#include "hooks/InputQueue.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class CommandCounter : public AcEditorReactor {
public:
    void commandWillStart(const ACHAR*) override { ++started; }
    void commandEnded(const ACHAR*) override { ++ended; }
    void commandCancelled(const ACHAR*) override { ++ended; }
    void commandFailed(const ACHAR*) override { ++ended; }

    int started = 0;
    int ended = 0;
};

CommandCounter& counter()
{
    static CommandCounter commands;
    return commands;
}

void loadModule()
{
    ModuleLoader& module = HostSession::Instance().Module();
    std::string error;
    if (!module.IsLoaded())
        FuzzCheck(module.Load(QV_HOST_DIR "/Kestrum18_x64.arx", error), "the module loads", error);
}

// The folder the scripts run in, removed at exit.
fs::path& scratch()
{
    static fs::path folder;
    return folder;
}

// The host as cadhost starts it, with a fresh scratch folder holding a copy
// of the examples, also under "examples/" as the main job's script names them.
bool startHost()
{
    char pattern[] = "/tmp/fuzz-host-XXXXXX";
    const char* made = mkdtemp(pattern);
    FuzzCheck(made != nullptr, "a scratch folder is made");
    const fs::path folder(made);
    scratch() = folder;
    fs::create_directory(folder / "examples");
    for (const fs::directory_entry& entry : fs::directory_iterator(QV_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".axis")
            continue;
        fs::copy_file(entry.path(), folder / entry.path().filename());
        fs::copy_file(entry.path(), folder / "examples" / entry.path().filename());
    }
    acDocManager->appContextNewDocument(nullptr);
    HostCommands::Register();
    ViewCommands::StartUp();
    AxisFileCommand::SetPluginPath(QV_HOST_DIR "/cadhost-axisfile.so");
    acedEditor->addReactor(&counter());
    loadModule();
    // As cadhost ends: the module told of its unload while what it
    // registered with the suite is still there.
    std::atexit([] {
        std::string error;
        if (HostSession::Instance().Module().IsLoaded())
            HostSession::Instance().Module().Unload(true, error);
        acDocManager->closeAllDocuments();
        std::error_code ignored;
        fs::remove_all(scratch(), ignored);
    });
    return true;
}

// A "/" only inside a relative name ("examples/grid3x3.axis"), and no "..".
bool staysInTheFolder(const std::string& text)
{
    if (text.find("..") != std::string::npos)
        return false;
    for (std::size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1)) {
        const auto before = static_cast<unsigned char>(at > 0 ? text[at - 1] : ' ');
        if (std::isalnum(before) == 0 && before != '_' && before != '-')
            return false;
    }
    return true;
}

// The next script starts as a new run of the host would: one new drawing,
// the module loaded, nothing queued.
void resetHost()
{
    HostSession::Instance().Restart();
    InputQueue::Clear();
    DialogDriver::Reset();
    acDocManager->closeAllDocuments();
    acDocManager->appContextNewDocument(nullptr);
    loadModule();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = startHost();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!started || !staysInTheFolder(text))
        return 0;
    FuzzQuiet();
    counter().started = 0;
    counter().ended = 0;
    // Only while the script runs: the fuzzer's own files stay where it was started.
    const fs::path outside = fs::current_path();
    fs::current_path(scratch());
    {
        std::istringstream in(text);
        ScriptSupplier script(in, false);
        CommandRunner runner(script);
        runner.Run();
    }
    fs::current_path(outside);
    FuzzCheck(counter().started == counter().ended, "every command that starts ends", text);
    resetHost();
    FuzzQuiet();
    return 0;
}
