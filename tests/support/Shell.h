#pragma once
// Running the helper scripts of the tests.

#include <string>

// The text quoted for the shell (single quotes).
std::string ShellQuoted(const std::string& text);
// What the command prints on its standard output (empty when it cannot run).
std::string RunCommand(const std::string& command);
