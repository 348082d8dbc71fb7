#pragma once
// The command line of cadhost.

#include <string>

struct HostOptions {
    std::string module;   // the module file; empty: the one beside the host
    std::string project;  // the project database file; empty: an in-memory project
    std::string drawing;  // the DXF drawing to open; empty: a new drawing
    double aperture = -1; // the pick aperture in drawing units; negative: the default
    std::string script;   // the script file; empty or "-": standard input
    bool help = false;

    // false with the reason for an unknown option, a missing or bad value,
    // or a second script.
    bool Parse(int argc, char** argv, std::string& error);

    static const char* Usage();
};
