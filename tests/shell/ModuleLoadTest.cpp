// The module's entry points: the build stamp, the load and unload
// sequences, the command table, the guard and the axis operation.

#include "shell/AxisCommandGuard.h"
#include "shell/AxisCommandTable.h"
#include "shell/AxisModule.h"
#include "shell/AxisOpBase.h"
#include "shell/CmdsAxisCommands.h"
#include "shell/ModuleEntry.h"

#include "drawing/QVAxis.h"
#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Line.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbAmManager.h"

#include "arxbase/QvFunOth.h"
#include "base/QVTryCatch.h"
#include "kernel/RegistOpSingle.h"
#include "kernel/RegisterForCmd.h"
#include "kernel/SubAxis.h"
#include "kernel/SubPole.h"
#include "logicdata/QvConfig.h"
#include "logicdata/UIFunction.h"
#include "wqui/ManageAxisControl.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/rx/AcRxClass.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "hooks/CommandLine.h"
#include "hooks/DialogDriver.h"
#include "hooks/EditorEvents.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

int g_packet = 0;

std::vector<CString> commandsOf(const wchar_t* group)
{
    std::vector<CString> names;
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next()) {
        const AcEdCommand* command = it->command();
        if (CString(it->commandGroup()) != group)
            continue;
        EXPECT_STREQ(command->localName(), command->globalName());
        EXPECT_EQ(command->commandFlags(), 3) << command->globalName();
        names.push_back(command->globalName());
    }
    return names;
}

// How often the axis operation takes part in the kernel's commands.
int axisParticipations(CGjOp* axisOp)
{
    CArray<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    int count = 0;
    for (int i = 0; i < ops.GetSize(); ++i)
        count += axisOp != nullptr && ops[i] == axisOp ? 1 : 0;
    return count;
}

class ModuleLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        acDocManager->addDocument(new AcDbDatabase(), true, m_folder.file(L"plan.dxf"));
        MessageBoxLog::Clear();
        CommandLine::Clear();
    }
    void TearDown() override
    {
        acrxEntryPoint(AcRx::kUnloadAppMsg, &g_packet);
        acDocManager->closeAllDocuments();
    }

    static void Load() { ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &g_packet), AcRx::kRetOK); }
    static void Unload() { ASSERT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, &g_packet), AcRx::kRetOK); }

    ScratchDir m_folder;
};

} // namespace

TEST_F(ModuleLoad, AttachReportsTheFixedBuildStamp)
{
    ASSERT_FALSE(QvFun::oth::ArxStamps().empty());
    const QvFun::oth::ArxStamp& attach = QvFun::oth::ArxStamps().front();
    EXPECT_EQ(attach.date, L"Feb  9 2018");
    EXPECT_EQ(attach.time, L"15:39:21");
    EXPECT_FALSE(attach.unloaded);
    EXPECT_EQ(attach.instance, CAxisModule::Instance());
    EXPECT_NE(CAxisModule::Instance(), nullptr);
    EXPECT_TRUE(CAxisModule::ExtensionModule().bInitialized);
    EXPECT_EQ(acrxEntryPoint(AcRx::kLoadDwgMsg, &g_packet), AcRx::kRetOK); // ignored
}

TEST_F(ModuleLoad, LoadUnloadAndLoadAgainLeaveExactlyOneOfEachRegistration)
{
    const std::vector<CString> expected = {
        L"SHOWAXIS",    L"MOVEAXIS",     L"DELAXIS",        L"ALIGNAXIS",       L"ADDAXISLINE",
        L"DELAXISLINE", L"FLEXAXISLINE", L"MOVEAXISLINE",   L"ROTATEAXISLINE",  L"CHANGEAXISLINENUM",
        L"LOCKAXIS",    L"BOUNDARYAXIS", L"SELECTLINEAXIS", L"SELECTLINESAXIS", L"QV_AXIS_GEN_AID",
        L"TESTBOOST",   L"TESTGJPOS",    L"CMD_AM_SHOW",    L"CMD_AM_HIDE",     L"CMD_AM_REBUILD",
        L"CMD_AM_ERASE"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Load();
        EXPECT_EQ(commandsOf(L"KWTAXIS"), expected);
        EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(&g_packet));
        EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(&g_packet));
        ASSERT_NE(CAxisOpBase::Get(), nullptr);
        EXPECT_EQ(CRegistOpSingle::GetOp(-3), CAxisOpBase::Get());
        EXPECT_EQ(axisParticipations(CAxisOpBase::Get()), 1);
        EXPECT_EQ(CManageAxisControl::Instance()->RegisteredCount(), 3);
        EXPECT_NE(SubCallBack::SubPole::GetZhouJdbz(), nullptr);
        EXPECT_NE(SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strZhou), nullptr);
        EXPECT_NE(SubCallBack::SubAxis::GetRegenDbAxis(), nullptr);
        EXPECT_NE(SubCallBack::SubAxis::GetGJAxisPos(), nullptr);
        EXPECT_NE(acrxFindClassByDxfName(L"QVDBACTIVITYMARK"), nullptr);
        EXPECT_NE(acrxFindClassByDxfName(L"QVDBAMMANAGER"), nullptr);
        EXPECT_NE(acrxFindClassByDxfName(L"AXISDIM"), nullptr);

        CGjOp* op = CAxisOpBase::Get();
        Unload();
        EXPECT_TRUE(commandsOf(L"KWTAXIS").empty());
        EXPECT_EQ(CAxisOpBase::Get(), nullptr);
        EXPECT_EQ(CRegistOpSingle::GetOp(-3), nullptr);
        EXPECT_EQ(axisParticipations(op), 0);
        EXPECT_EQ(CManageAxisControl::Instance()->RegisteredCount(), 0);
        EXPECT_EQ(CCmdsAxisCommands::Existing(), nullptr);
        EXPECT_EQ(SubCallBack::SubPole::GetZhouJdbz(), nullptr); // withdrawn too, so nothing points into the module
        EXPECT_EQ(SubCallBack::SubPole::GetGjDjbz(SubCallBack::SubPole::strZhou), nullptr);
        EXPECT_EQ(SubCallBack::SubAxis::GetRegenDbAxis(), nullptr);
        EXPECT_EQ(SubCallBack::SubAxis::GetGJAxisPos(), nullptr);
        EXPECT_NE(acrxFindClassByDxfName(L"QVDBAMMANAGER"), nullptr); // the custom classes stay
        EXPECT_NE(acrxFindClassByDxfName(L"AXISDIM"), nullptr);
    }
}

TEST_F(ModuleLoad, TheWindowMessageFilterFollowsTheShowSwitch)
{
    for (const int show : {1, 0}) {
        SCOPED_TRACE(show);
        QvConfig::Instance()->SetValueB(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu, show != 0);
        const int before = EditorEvents::WinMsgFilterCount();
        Load();
        EXPECT_EQ(EditorEvents::WinMsgFilterCount(), before + show);
        CManageAxisControl::Instance()->UnLoadAm();
        EXPECT_EQ(EditorEvents::WinMsgFilterCount(), before);
        CManageAxisControl::Instance()->LoadAm();
        EXPECT_EQ(EditorEvents::WinMsgFilterCount(), before + show);
        Unload();
        EXPECT_EQ(EditorEvents::WinMsgFilterCount(), before);
    }
    QvConfig::Instance()->RemoveValue(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu);
}

TEST_F(ModuleLoad, ALoadOnTopOfALoadRegistersNothingTwice)
{
    Load();
    Load();
    EXPECT_EQ(commandsOf(L"KWTAXIS").size(), 21u);
    EXPECT_EQ(axisParticipations(CAxisOpBase::Get()), 1);
}

TEST_F(ModuleLoad, UnloadWithoutTheAxisControlServiceStillFreesEverything)
{
    Load();
    acedRegCmds->lookupGlobalCmd(L"SHOWAXIS")->functionAddr()();
    ASSERT_NE(CCmdsAxisCommands::Existing(), nullptr);
    CManageAxisControl::DestroyInstance();
    Unload();
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0); // not made again by the unload
    EXPECT_EQ(CCmdsAxisCommands::Existing(), nullptr);
    EXPECT_EQ(CAxisOpBase::Get(), nullptr);
    EXPECT_TRUE(commandsOf(L"KWTAXIS").empty());
}

TEST_F(ModuleLoad, UnloadDestroysAnOpenDesignDialogFirst)
{
    Load();
    acedRegCmds->lookupGlobalCmd(L"SHOWAXIS")->functionAddr()();
    const HWND dialog = DialogDriver::ActiveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogDriver::GetText(dialog), L"轴网");
    Unload();
    EXPECT_FALSE(IsWindow(dialog)) << "no window is left whose handlers are gone";
    EXPECT_TRUE(DialogDriver::Dialogs().empty());
}

TEST_F(ModuleLoad, TestBoostShowsItsTextWithoutMakingTheCommandObject)
{
    Load();
    acedRegCmds->lookupLocalCmd(L"testboost")->functionAddr()();
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"PS2\nIO0\nNF1\nMT1\nI 0\nN 3\nG 2\n  4  ");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].caption, L"");
    EXPECT_EQ(MessageBoxLog::Boxes()[0].flags, 0u);
    EXPECT_EQ(CCmdsAxisCommands::Existing(), nullptr);
}

TEST_F(ModuleLoad, TheRebuildRunsTheSameFromTheCommandLineAndTheAxisControl)
{
    CString text;
    ASSERT_EQ(CAxisXMLFile::Read(QV_EXAMPLES_DIR L"/straight.axis", text), 1);
    CAxisXML_Line definition;
    definition.LoadFromXML(text);
    AcDbObjectIdArray drawn;
    ASSERT_EQ(CQVAxis(&definition).DrawGrid(drawn, 1), 1);
    Load();

    auto symbols = [] {
        CQvDbAmManager* manager = nullptr;
        if (acdbOpenObject(manager, CQVWatchWinMsg::Instance()->GetAmManagerId(), AcDb::kForRead) != Acad::eOk)
            return -1;
        const int count = manager->MarkCount();
        manager->close();
        return count;
    };
    acedRegCmds->lookupGlobalCmd(L"CMD_AM_REBUILD")->functionAddr()();
    const int fromCommand = symbols();
    EXPECT_GT(fromCommand, 0);
    EXPECT_EQ(CManageAxisControl::Instance()->ReBuildAm(), 1);
    EXPECT_EQ(symbols(), fromCommand);
}

TEST_F(ModuleLoad, TheGuardSavesARecoveryFileBesideTheDrawingAndEndsTheCommand)
{
    namespace fs = std::filesystem;
    std::ofstream(m_folder.file(L"plan.dxf").ToUtf8()) << "the user's own file";
    const int handled = CQVTryCatch::Instance()->HandledCount();
    bool after = false;
    CAxisCommandGuard::Protect([&after] {
        throw std::runtime_error("worker failed");
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(CQVTryCatch::Instance()->HandledCount(), handled + 1);
    EXPECT_TRUE(fs::exists(m_folder.file(L"plan.recover.dxf").ToUtf8()));
    std::ifstream original(m_folder.file(L"plan.dxf").ToUtf8());
    std::string kept;
    std::getline(original, kept);
    EXPECT_EQ(kept, "the user's own file");
    EXPECT_NE(CommandLine::Transcript().Find(L"worker failed"), -1);

    CAxisCommandGuard::Protect([] { throw new CInvalidArgException(); }); // deleted by the guard
    EXPECT_EQ(CQVTryCatch::Instance()->HandledCount(), handled + 2);
}

TEST(AxisOpBase, ClaimsTypeCode1001AndSelectsByTheFixedAxisLayers)
{
    CAxisOpBase* op = CAxisOpBase::Create();
    EXPECT_EQ(CAxisOpBase::Create(), op);
    for (const auto& [code, answer] : std::vector<std::pair<int, int>>{{1001, 1}, {0, 0}, {1000, 0}, {-3, 0}})
        EXPECT_EQ(op->IsOpType(code), answer) << code;
    resbuf* filter = nullptr;
    ASSERT_EQ(op->GetSelFilter(filter), 1);
    std::vector<std::pair<int, CString>> items;
    for (resbuf* rb = filter; rb != nullptr; rb = rb->rbnext)
        items.emplace_back(rb->restype, rb->resval.rstring);
    acutRelRb(filter);
    EXPECT_EQ(items,
              (std::vector<std::pair<int, CString>>{{-4, L"<or"}, {8, L"QV_轴网"}, {8, L"QV_轴网Aid"}, {-4, L"or>"}}));
    EXPECT_EQ(op->ReservedSlot5(1, nullptr, nullptr), 0);
    CAxisOpBase::Release();
    EXPECT_EQ(CAxisOpBase::Get(), nullptr);
}
