#include "shell/AxisCommandTable.h"

#include "shell/AxisCommandGuard.h"

#include "logicdata/UIFunction.h"

#include "arx/ed/AcEdCommandStack.h"

#include <iterator>

namespace {

using Guard = CAxisCommandGuard;
using Cmds = CCmdsAxisCommands;

const CAxisCommandTable::Entry kEntries[] = {
    {L"SHOWAXIS", Guard::Callback<&Cmds::ShowAxis>},
    {L"MOVEAXIS", Guard::Callback<&Cmds::MoveAxis>},
    {L"DELAXIS", Guard::Callback<&Cmds::DelAxis>},
    {L"ALIGNAXIS", Guard::Callback<&Cmds::AlignAxis>},
    {L"ADDAXISLINE", Guard::Callback<&Cmds::AddAxisLine>},
    {L"DELAXISLINE", Guard::Callback<&Cmds::DelAxisLine>},
    {L"FLEXAXISLINE", Guard::Callback<&Cmds::FlexAxisLine>},
    {L"MOVEAXISLINE", Guard::Callback<&Cmds::MoveAxisLine>},
    {L"ROTATEAXISLINE", Guard::Callback<&Cmds::RotateAxisLine>},
    {L"CHANGEAXISLINENUM", Guard::Callback<&Cmds::ChangeAxisLineNum>},
    {L"LOCKAXIS", Guard::Callback<&Cmds::LockAxis>},
    {L"BOUNDARYAXIS", Guard::Callback<&Cmds::BoundaryAxis>},
    {L"SELECTLINEAXIS", Guard::Callback<&Cmds::SelectLineAxis>},
    {L"SELECTLINESAXIS", Guard::Callback<&Cmds::SelectLinesAxis>},
    {L"QV_AXIS_GEN_AID", Guard::Callback<&Cmds::AxisGenAid>},
    {L"TESTBOOST", CAxisCommandTable::TestBoost},
    {L"TESTGJPOS", Guard::Callback<&Cmds::TestGJPos>},
    {L"CMD_AM_SHOW", Guard::Callback<&Cmds::AmShow>},
    {L"CMD_AM_HIDE", Guard::Callback<&Cmds::AmHide>},
    {L"CMD_AM_REBUILD", CAxisCommandTable::RebuildMarks},
    {L"CMD_AM_ERASE", Guard::Callback<&Cmds::AmErase>},
};
static_assert(std::size(kEntries) == CAxisCommandTable::kCount, "one entry per command of the module");

} // namespace

void CAxisCommandTable::RegisterAxisCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                                            int flags, AcRxFunctionPtr callback, int stringId)
{
    // The module has no string table on this platform: every registration
    // passes -1 and keeps the given local name.
    (void)stringId;
    acedRegCmds->addCommand(group, globalName, localName, flags, callback, nullptr, -1, nullptr, nullptr);
}

void CAxisCommandTable::AddAll()
{
    for (const Entry& entry : kEntries)
        RegisterAxisCommand(kGroup, entry.name, entry.name, kFlags, entry.callback, -1);
}

void CAxisCommandTable::RemoveGroups()
{
    AcEdCommandStack* stack = acedRegCmds;
    stack->removeGroup(L"KWTAXIS");
    stack->removeGroup(L"KWTSHOWAXIS");
    stack->removeGroup(L"KWTKWTAXIS");
}

void CAxisCommandTable::RebuildMarks() { CAxisCommandGuard::Run(&CCmdsAxisCommands::AmRebuild); }

void CAxisCommandTable::TestBoost() { UIFunction::QVMessageBox(L"PS2\nIO0\nNF1\nMT1\nI 0\nN 3\nG 2\n  4  ", L"", 0); }
