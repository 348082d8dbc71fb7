#include "HelpCommand.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdCommandStack.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// (group, global name) of every command, in the stack's order.
std::vector<std::pair<CString, CString>> commands()
{
    std::vector<std::pair<CString, CString>> found;
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next())
        found.emplace_back(it->commandGroup(), it->command()->globalName());
    return found;
}

} // namespace

void HelpCommand::Register(const wchar_t* group)
{
    acedRegCmds->addCommand(group, L"HELP", L"?", ACRX_CMD::MODAL, List);
}

void HelpCommand::List()
{
    const std::vector<std::pair<CString, CString>> found = commands();
    int width = 0;
    for (const auto& [group, name] : found)
        width = std::max(width, group.GetLength());
    acutPrintf(L"\n%d commands (group, name):", static_cast<int>(found.size()));
    for (const auto& [group, name] : found)
        acutPrintf(L"\n  %-*s  %s", width, group.GetString(), name.GetString());
}
