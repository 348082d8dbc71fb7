#include "support/FuzzCheck.h"

#include "hooks/CommandLine.h"
#include "logicdata/UIFunction.h"

#include <cstdio>
#include <cstdlib>

void FuzzFail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "invariant broken: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void FuzzQuiet()
{
    CommandLine::SetEcho(false);
    CommandLine::Clear();
    MessageBoxLog::Clear();
}
