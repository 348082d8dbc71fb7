#include "hooks/CommandLine.h"

#include "arx/AcUt.h"

#include <cstdarg>
#include <cstdio>

namespace {

struct State {
    CString transcript;
    bool echo = false;
    // Standard output ends a line: nothing written yet, a newline written
    // last, or the user's Enter at the terminal.
    bool atLineStart = true;
    // The next echo is of an answer typed at the terminal.
    bool typed = false;
    // The user's Enter ended the line: the newline that the platform's
    // next text begins with is shown by it already.
    bool enterShown = false;
};

State& state()
{
    static State s;
    return s;
}

void toStandardOutput(const CString& text)
{
    State& s = state();
    if (!s.echo || text.IsEmpty())
        return;
    const bool skipNewline = s.enterShown && text[0] == L'\n';
    s.enterShown = false;
    if (skipNewline && text.GetLength() == 1)
        return;
    std::fputs((skipNewline ? text.Mid(1) : text).ToUtf8().c_str(), stdout);
    std::fflush(stdout);
    s.atLineStart = text[text.GetLength() - 1] == L'\n';
}

} // namespace

void CommandLine::Write(const CString& text)
{
    state().transcript += text;
    state().typed = false;
    toStandardOutput(text);
}

void CommandLine::Echo(const CString& answer)
{
    State& s = state();
    s.transcript += answer;
    if (s.typed) {
        s.typed = false;
        return;
    }
    toStandardOutput(answer);
}

void CommandLine::Typed()
{
    State& s = state();
    s.typed = s.atLineStart = s.enterShown = true;
}

const CString& CommandLine::Transcript() { return state().transcript; }

void CommandLine::Clear() { state().transcript.Empty(); }

void CommandLine::SetEcho(bool echo) { state().echo = echo; }

void CommandLine::EndOutputLine()
{
    if (!state().atLineStart) {
        std::fputc('\n', stdout);
        state().atLineStart = true;
    }
    std::fflush(stdout);
}

void CommandLine::WriteError(const CString& line)
{
    EndOutputLine();
    std::fputs((line + L"\n").ToUtf8().c_str(), stderr);
    std::fflush(stderr);
}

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
