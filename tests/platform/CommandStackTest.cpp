#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEditor.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "hooks/EditorEvents.h"
#include "hooks/ExecuteQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

int g_ran = 0;
void first() { g_ran = 1; }
void second() { g_ran = 2; }

std::vector<CString> namesOf(const wchar_t* group)
{
    std::vector<CString> names;
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next()) {
        if (CString(it->commandGroup()) == group)
            names.push_back(it->command()->globalName());
    }
    return names;
}

} // namespace

TEST(CommandStack, CommandsAreFoundByEitherNameTheNewestGroupFirst)
{
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->addCommand(L"T_OLD", L"RUNME", L"RUNME", ACRX_CMD::TRANSPARENT, first), Acad::eOk);
    ASSERT_EQ(stack->addCommand(L"T_NEW", L"RunMe", L"LOCALRUN", ACRX_CMD::MODAL, second), Acad::eOk);
    EXPECT_EQ(stack->addCommand(L"T_NEW", L"RUNME", L"X", 0, first), Acad::eDuplicateKey);
    EXPECT_EQ(stack->addCommand(L"T_NEW", L"NOFUNCTION", L"X", 0, nullptr), Acad::eInvalidInput);

    ASSERT_NE(stack->lookupGlobalCmd(L"runme"), nullptr);
    stack->lookupGlobalCmd(L"runme")->functionAddr()();
    EXPECT_EQ(g_ran, 2);
    EXPECT_STREQ(stack->lookupLocalCmd(L"localrun")->groupName(), L"T_NEW");
    EXPECT_EQ(namesOf(L"T_OLD"), std::vector<CString>{L"RUNME"});

    EXPECT_EQ(stack->removeGroup(L"T_NEW"), Acad::eOk);
    EXPECT_EQ(stack->removeGroup(L"T_NEW"), Acad::eKeyNotFound); // no effect the second time
    EXPECT_STREQ(stack->lookupGlobalCmd(L"RUNME")->groupName(), L"T_OLD");
    EXPECT_EQ(stack->lookupLocalCmd(L"LOCALRUN"), nullptr);
    EXPECT_EQ(stack->removeGroup(L"T_OLD"), Acad::eOk);
    EXPECT_EQ(stack->lookupGlobalCmd(L"RUNME"), nullptr);
}

TEST(DynamicLinker, AnApplicationIsLockedUntilItUnlocksItself)
{
    int packet = 0;
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    ASSERT_NE(linker, nullptr);
    EXPECT_TRUE(linker->isApplicationLocked(&packet));
    EXPECT_FALSE(linker->isAppMDIAware(&packet));
    EXPECT_TRUE(linker->unlockApplication(&packet));
    EXPECT_TRUE(linker->registerAppMDIAware(&packet));
    EXPECT_FALSE(linker->isApplicationLocked(&packet));
    EXPECT_TRUE(linker->isAppMDIAware(&packet));
    linker->lockApplication(&packet);
    linker->registerAppNotMDIAware(&packet);
}

TEST(ExecuteQueue, SentStringsWaitInOrderForTheHost)
{
    acDocManager->appContextNewDocument(nullptr);
    ASSERT_EQ(acDocManager->sendStringToExecute(curDoc(), L"REGEN\n", false, true, true), Acad::eOk);
    ASSERT_EQ(acDocManager->sendStringToExecute(curDoc(), L"ZOOM\n", false, true, false), Acad::eOk);
    EXPECT_EQ(acDocManager->sendStringToExecute(nullptr, L"X\n"), Acad::eInvalidInput);
    CString text;
    bool echo = false;
    ASSERT_TRUE(ExecuteQueue::Take(text, echo));
    EXPECT_EQ(text, L"REGEN\n");
    EXPECT_TRUE(echo);
    ASSERT_TRUE(ExecuteQueue::Take(text, echo));
    EXPECT_FALSE(echo);
    EXPECT_FALSE(ExecuteQueue::Take(text, echo));
    acDocManager->closeAllDocuments();
}

namespace {

struct Recorder : AcEditorReactor {
    std::vector<CString> seen;
    void commandWillStart(const ACHAR* c) override { seen.push_back(CString(L"start ") + c); }
    void commandEnded(const ACHAR* c) override { seen.push_back(CString(L"end ") + c); }
    void commandCancelled(const ACHAR* c) override { seen.push_back(CString(L"cancel ") + c); }
};

} // namespace

TEST(EditorEvents, ReactorsHearEveryCommandUntilRemoved)
{
    Recorder recorder;
    acedEditor->addReactor(&recorder);
    acedEditor->addReactor(&recorder); // once only
    EXPECT_EQ(EditorEvents::ReactorCount(), 1);
    EditorEvents::CommandWillStart(L"UNDO");
    EditorEvents::CommandEnded(L"UNDO");
    EditorEvents::CommandCancelled(L"AREA");
    acedEditor->removeReactor(&recorder);
    EditorEvents::CommandEnded(L"LINE");
    EXPECT_EQ(recorder.seen, (std::vector<CString>{L"start UNDO", L"end UNDO", L"cancel AREA"}));
    EXPECT_EQ(EditorEvents::ReactorCount(), 0);
}
