#pragma once
// One run of cadhost on a script in a scratch folder: its exit status,
// transcript (standard output) and error lines.

#include "support/ScratchDir.h"

#include <string>

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;

    // Runs cadhost in the folder with the options, the script given as a
    // file "script.scr" (or on standard input when stdinScript is set);
    // shellBefore runs first in the same shell ("ulimit -f 8;").
    static HostRun Script(const ScratchDir& folder, const std::string& script, const std::string& options = "",
                          bool stdinScript = false, const std::string& shellBefore = "");
};

std::string readText(const std::string& path);
