#include "HostRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HostRun HostRun::Script(const ScratchDir& folder, const std::string& script, const std::string& options,
                        bool stdinScript, const std::string& shellBefore)
{
    const std::string dir = folder.path();
    std::ofstream(dir + "/script.scr", std::ios::binary) << script;
    const std::string input = stdinScript ? " - < script.scr" : " script.scr";
    const std::string command = "cd '" + dir + "' && " + shellBefore + " '" QV_HOST_DIR "/cadhost' " + options + input +
                                " > out.txt 2> err.txt";
    HostRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readText(dir + "/out.txt");
    run.err = readText(dir + "/err.txt");
    return run;
}
