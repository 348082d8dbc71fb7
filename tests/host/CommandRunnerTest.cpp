// The host's command loop in process: what escapes a command.

#include "CommandRunner.h"
#include "HostSession.h"
#include "ScriptSupplier.h"

#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEditor.h"
#include "arx/ed/AcEditorReactor.h"
#include "hooks/CommandLine.h"
#include "mfc/Exception.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Three commands that throw and one that counts are registered in a single group and run from a
// script held in memory. The test then looks for the failures in the session's error count, the
// command-line transcript, standard error and the editor reactor. The counter is global because a
// command is a bare function without arguments.
int g_marks = 0;

void throwsStandard() { throw std::runtime_error("boom"); }
void throwsClassLibrary() { AfxThrowInvalidArgException(); }
// An int has no type name or message to ask for, so the reports can only say "an exception of
// unknown type".
void throwsAnything() { throw 7; }
void marks() { ++g_marks; }

class FailureRecorder : public AcEditorReactor {
public:
    void commandFailed(const ACHAR* command) override { failed.emplace_back(command); }
    std::vector<CString> failed;
};

} // namespace

TEST(CommandRunner, AnExceptionEscapingACommandIsReportedWithItsLineAndTheScriptGoesOn)
{
    const struct {
        const wchar_t* name;
        AcRxFunctionPtr function;
    } commands[] = {
        {L"THROWSSTD", throwsStandard},
        {L"THROWSMFC", throwsClassLibrary},
        {L"THROWSANY", throwsAnything},
        {L"MARKS", marks},
    };
    for (const auto& c : commands)
        acedRegCmds->addCommand(L"RUNNERTEST", c.name, c.name, ACRX_CMD::MODAL, c.function);
    FailureRecorder recorder;
    acedEditor->addReactor(&recorder);
    CommandLine::Clear();
    g_marks = 0;
    // The session is shared by the whole process, so the test checks the increase and not the
    // total.
    const int errorsBefore = HostSession::Instance().ErrorCount();

    std::istringstream script("THROWSSTD\nMARKS\nTHROWSMFC\nTHROWSANY\nMARKS\n");
    ScriptSupplier supplier(script, false);
    testing::internal::CaptureStderr();
    CommandRunner(supplier).Run();
    const std::string errors = testing::internal::GetCapturedStderr();

    // The recorder lives on this stack frame, so it must leave the editor before the test returns.
    acedEditor->removeReactor(&recorder);
    acedRegCmds->removeGroup(L"RUNNERTEST");
    EXPECT_EQ(g_marks, 2);
    EXPECT_EQ(HostSession::Instance().ErrorCount() - errorsBefore, 3);
    const CString& transcript = CommandLine::Transcript();
    for (const wchar_t* report : {L"\nThe command THROWSSTD failed: std::runtime_error: boom.",
                                  L"\nThe command THROWSMFC failed: CInvalidArgException.",
                                  L"\nThe command THROWSANY failed: an exception of unknown type."})
        EXPECT_GE(transcript.Find(report), 0) << CString(report).ToUtf8() << transcript.ToUtf8();
    EXPECT_EQ(errors, "cadhost: line 1: THROWSSTD failed: std::runtime_error: boom\n"
                      "cadhost: line 3: THROWSMFC failed: CInvalidArgException\n"
                      "cadhost: line 4: THROWSANY failed: an exception of unknown type\n");
    EXPECT_EQ(recorder.failed, (std::vector<CString>{L"THROWSSTD", L"THROWSMFC", L"THROWSANY"}));
}
