// acedCommand in the host, in process: the command of that name runs with
// the items as its input, and its status says how it went.

#include "CommandRunner.h"
#include "DrawCommands.h"
#include "HostSession.h"

#include "support/QVAxisTestFixture.h"

#include "arx/db/AcDbLine.h"
#include "arx/ed/AcEdCommand.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"
#include "hooks/CommandRecord.h"
#include "hooks/InputQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> g_taken;

// Takes a text, a point and a number, as far as the input goes.
void takesThree()
{
    wchar_t text[kAcEdInputMax] = L"";
    ads_point point;
    double number = 0.0;
    if (acedGetString(0, L"\nText: ", text) != RTNORM || acedGetPoint(nullptr, L"\nPoint: ", point) != RTNORM ||
        acedGetReal(L"\nNumber: ", &number) != RTNORM) {
        HostSession::Instance().MarkCancelled();
        return;
    }
    g_taken.push_back(text);
    g_taken.push_back(std::to_wstring(point[0]) + L"," + std::to_wstring(point[1]));
    g_taken.push_back(std::to_wstring(number));
}

void fails() { HostSession::Instance().MarkFailed(); }

class SentCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        acedRegCmds->addCommand(L"SENTTEST", L"TAKESTHREE", L"TAKESTHREE", ACRX_CMD::MODAL, takesThree);
        acedRegCmds->addCommand(L"SENTTEST", L"FAILS", L"FAILS", ACRX_CMD::MODAL, fails);
        CommandRecord::SetResponder(CommandRunner::RunSent);
        g_taken.clear();
    }
    void TearDown() override
    {
        acedRegCmds->removeGroup(L"SENTTEST");
        CommandRecord::Clear();
        InputQueue::Clear();
    }
};

} // namespace

TEST_F(SentCommand, TheItemsAreTheCommandsInputAndTheOuterInputWaits)
{
    InputQueue::QueueText(L"outer");
    const ads_point point = {3.0, 4.0, 0.0};
    EXPECT_EQ(acedCommand(RTSTR, L"takesthree", RTSTR, L"abc", RTPOINT, point, RTREAL, 2.5, RTNONE), RTNORM);
    EXPECT_EQ(g_taken, (std::vector<std::wstring>{L"abc", L"3.000000,4.000000", L"2.500000"}));
    // What the command did not take is dropped; the outer answer is still there.
    EXPECT_EQ(acedCommand(RTSTR, L"_TAKESTHREE", RTSTR, L"x", RTPOINT, point, RTSHORT, 7, RTSTR, L"left", RTNONE),
              RTNORM);
    InputQueue::Answer answer;
    ASSERT_TRUE(InputQueue::Take(answer));
    EXPECT_EQ(answer.text, L"outer");
    EXPECT_FALSE(InputQueue::Take(answer));
}

TEST_F(SentCommand, AnUnknownFailedOrCancelledCommandSaysSo)
{
    const int errors = HostSession::Instance().ErrorCount();
    EXPECT_EQ(acedCommand(RTSTR, L"NOSUCHCOMMAND", RTNONE), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"FAILS", RTNONE), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"TAKESTHREE", RTSTR, L"only", RTNONE), RTCAN); // the input runs out
    const ads_point point = {0.0, 0.0, 0.0};
    EXPECT_EQ(acedCommand(RTPOINT, point, RTNONE), RTERROR); // no command name
    EXPECT_TRUE(g_taken.empty());
    // None of them is an error of the script, and the outer command is not
    // marked cancelled or failed by them.
    EXPECT_EQ(HostSession::Instance().ErrorCount(), errors);
    EXPECT_FALSE(HostSession::Instance().TakeCancelled());
    EXPECT_FALSE(HostSession::Instance().TakeFailed());
}

namespace {

class SentCopy : public qvaxistest::DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        DrawCommands::Register(L"SENTCOPY");
        CommandRecord::SetResponder(CommandRunner::RunSent);
    }
    void TearDown() override
    {
        acedRegCmds->removeGroup(L"SENTCOPY");
        CommandRecord::Clear();
        DrawingTest::TearDown();
    }
};

} // namespace

TEST_F(SentCopy, CopyTakesASelectionSetAndTwoPointsAsThePlatformsFormDoes)
{
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    ads_name entity, set = {0, 0};
    ASSERT_EQ(acdbGetAdsName(entity, line), Acad::eOk);
    ASSERT_EQ(acedSSAdd(entity, nullptr, set), RTNORM);
    const ads_point base = {0, 0, 0}, to = {0, 500, 0};
    EXPECT_EQ(acedCommand(RTSTR, L"copy", RTPICKS, set, RTSTR, L"", RTPOINT, base, RTPOINT, to, RTNONE), RTNORM);
    acedSSFree(set);

    const AcDbObjectIdArray ids = qvaxistest::modelSpace(db);
    ASSERT_EQ(ids.length(), 2);
    AcDbLine* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->startPoint(), AcGePoint3d(0, 500, 0));
    EXPECT_EQ(copy->endPoint(), AcGePoint3d(100, 500, 0));
    copy->close();
}
