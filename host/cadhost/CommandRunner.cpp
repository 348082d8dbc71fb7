#include "CommandRunner.h"

#include "HostSession.h"
#include "ScriptSupplier.h"

#include "arx/AcUt.h"
#include "arx/AdsTypes.h"
#include "arx/ed/AcEdCommandStack.h"
#include "hooks/CommandLine.h"
#include "hooks/EditorEvents.h"
#include "hooks/ExecuteQueue.h"
#include "hooks/InputQueue.h"
#include "mfc/Exception.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace {

// Text sent to the command line is typed input: one answer per line.
void queueSentText()
{
    CString text;
    bool echo = true;
    while (ExecuteQueue::Take(text, echo)) {
        int start = 0;
        while (start < text.GetLength()) {
            int end = text.Find(L'\n', start);
            if (end < 0)
                end = text.GetLength();
            InputQueue::QueueText(text.Mid(start, end - start));
            start = end + 1;
        }
    }
}

// The exception's class, as its type names it.
CString typeName(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const CString text = CString::FromUtf8(status == 0 && name != nullptr ? name : type.name());
    std::free(name);
    return text;
}

// Runs a command's function; false, with what was thrown, when an
// exception escaped it.
bool runGuarded(AcRxFunctionPtr function, CString& failure)
{
    try {
        function();
        return true;
    } catch (CException* e) {
        failure = typeName(typeid(*e));
        e->Delete();
    } catch (const std::exception& e) {
        failure = typeName(typeid(e)) + L": " + CString::FromUtf8(e.what());
    } catch (...) {
        failure = L"an exception of unknown type";
    }
    return false;
}

AcEdCommand* lookUp(const wchar_t* name)
{
    AcEdCommand* command = acedRegCmds->lookupGlobalCmd(name);
    return command != nullptr ? command : acedRegCmds->lookupLocalCmd(name);
}

// One item of a command sent through acedCommand as the command's input:
// an entity is a pick of it, a selection set the answer of a selection
// prompt.
void queueItem(const CommandRecord::Item& item)
{
    switch (item.type) {
    case RTSTR:
        InputQueue::QueueText(item.text);
        break;
    case RTPOINT:
    case RT3DPOINT:
        InputQueue::QueuePoint(item.point);
        break;
    case RTENAME:
        if (!item.ids.isEmpty())
            InputQueue::QueuePick(item.ids[0], ScriptSupplier::PickPoint(item.ids[0]));
        break;
    case RTPICKS:
        InputQueue::QueueSet(item.ids);
        break;
    default: {
        CString number;
        number.Format(L"%.17g", item.real);
        InputQueue::QueueText(number);
    }
    }
}

// Runs the command and tells the editor's reactors; whether it was
// cancelled. An exception that escapes the command fails the script.
bool runWithEvents(AcEdCommand* command)
{
    HostSession& session = HostSession::Instance();
    const CString global = command->globalName();
    const AcRxFunctionPtr function = command->functionAddr();
    EditorEvents::CommandWillStart(global);
    CString failure;
    const bool ran = runGuarded(function, failure);
    const bool cancelled = session.TakeCancelled();
    if (!ran) {
        acutPrintf(L"\nThe command %s failed: %s.", global.GetString(), failure.GetString());
        session.Fail(global + L" failed: " + failure);
        EditorEvents::CommandFailed(global);
    } else if (cancelled) {
        EditorEvents::CommandCancelled(global);
    } else {
        EditorEvents::CommandEnded(global);
    }
    return ran && cancelled;
}

} // namespace

int CommandRunner::RunSent(const CommandRecord::Items& items)
{
    if (items.empty() || items[0].type != RTSTR)
        return RTERROR;
    CString name = items[0].text;
    name.TrimLeft(L"_.");
    AcEdCommand* command = lookUp(name);
    if (command == nullptr) {
        acutPrintf(L"\nUnknown command \"%s\".", name.GetString());
        return RTERROR;
    }
    HostSession& session = HostSession::Instance();
    const bool outerCancelled = session.TakeCancelled();
    const bool outerFailed = session.TakeFailed();
    const int errors = session.ErrorCount();
    InputQueue::BeginNested();
    for (std::size_t i = 1; i < items.size(); ++i)
        queueItem(items[i]);
    const bool cancelled = runWithEvents(command);
    InputQueue::EndNested();
    const bool failed = session.TakeFailed() || session.ErrorCount() != errors;
    if (outerCancelled)
        session.MarkCancelled();
    if (outerFailed)
        session.MarkFailed();
    return cancelled ? RTCAN : failed ? RTERROR : RTNORM;
}

CommandRunner::CommandRunner(ScriptSupplier& script) : m_script(script)
{
    InputQueue::SetSupplier([this](InputQueue::Answer& answer) {
        if (!m_script.Next(answer))
            return false;
        HostSession::Instance().SetLine(m_script.LineNumber());
        return true;
    });
}

CommandRunner::~CommandRunner() { InputQueue::SetSupplier(nullptr); }

// At a terminal the prompt comes before the user types; a script is read
// ahead so that its transcript does not end on an unanswered prompt.
bool CommandRunner::Prompt()
{
    queueSentText();
    if (m_script.Terminal()) {
        acutPrintf(L"\nCommand: ");
        return true;
    }
    if (InputQueue::Pending() == 0 && m_script.AtEnd())
        return false;
    acutPrintf(L"\nCommand: ");
    return true;
}

void CommandRunner::Run()
{
    HostSession& session = HostSession::Instance();
    while (!session.QuitRequested() && Prompt()) {
        InputQueue::Answer answer;
        if (!InputQueue::Take(answer))
            break;
        if (answer.kind == InputQueue::Answer::kCancel) {
            acutPrintf(L"*Cancel*");
            continue;
        }
        if (answer.kind != InputQueue::Answer::kText) {
            session.Fail(L"a pick where a command name is wanted");
            continue;
        }
        CommandLine::Echo(answer.text);
        if (!answer.text.IsEmpty())
            RunCommand(answer.text.GetString());
    }
    acutPrintf(L"\n");
}

void CommandRunner::RunCommand(const wchar_t* name)
{
    HostSession& session = HostSession::Instance();
    AcEdCommand* command = lookUp(name);
    // "WORD rest": the command WORD, with the rest of the line its next input.
    const CString line(name);
    const int space = line.Find(L' ');
    if (command == nullptr && space > 0 && (command = lookUp(line.Left(space))) != nullptr)
        InputQueue::QueueFirst(line.Mid(space + 1).TrimLeft());
    if (command == nullptr) {
        acutPrintf(L"\nUnknown command \"%s\".", name);
        session.Fail(CString(L"unknown command \"") + name + L"\"");
        return;
    }
    runWithEvents(command);
    session.TakeFailed();
}
