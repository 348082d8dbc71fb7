#include "hooks/CommandLine.h"

#include "arx/AcUt.h"

#include <cstdarg>
#include <cstdio>

namespace {

struct State {
    CString transcript;
    bool echo = false;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void CommandLine::Write(const CString& text)
{
    state().transcript += text;
    if (state().echo) {
        std::fputs(text.ToUtf8().c_str(), stdout);
        std::fflush(stdout);
    }
}

const CString& CommandLine::Transcript() { return state().transcript; }

void CommandLine::Clear() { state().transcript.Empty(); }

void CommandLine::SetEcho(bool echo) { state().echo = echo; }

int acutPrintf(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    CommandLine::Write(text);
    return text.GetLength();
}
