#include "PtySession.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

TEST(TerminalSession, PromptsComeBeforeTheInputAndAnErrorStartsALineOfItsOwn)
{
    ScratchDir folder;
    PtySession host(folder.path());
    ASSERT_TRUE(host.WaitFor("Command: ")) << host.Output();
    EXPECT_EQ(host.Output(), "\nCommand: ");

    // The terminal shows what was typed; the host does not repeat it.
    host.Type("LINE");
    ASSERT_TRUE(host.WaitFor("Specify first point: ")) << host.Output();
    host.Type("0,0");
    ASSERT_TRUE(host.WaitFor("Specify next point: ")) << host.Output();
    host.Type("");
    ASSERT_TRUE(host.WaitFor("\nCommand: LINE\nSpecify first point: 0,0\nSpecify next point: \nCommand: "))
        << host.Output();

    host.Type("NOSUCH");
    ASSERT_TRUE(host.WaitFor("unknown command \"NOSUCH\"\n")) << host.Output();
    EXPECT_NE(host.Output().find("NOSUCH\nUnknown command \"NOSUCH\".\ncadhost: line 4: unknown command \"NOSUCH\"\n"),
              std::string::npos)
        << host.Output();

    host.Type("?");
    ASSERT_TRUE(host.WaitFor("TESTGJPOS")) << host.Output();
    EXPECT_EQ(host.Finish(), 1); // the unknown command
}
