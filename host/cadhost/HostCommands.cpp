#include "HostCommands.h"

#include "AxisFileCommand.h"
#include "BoundaryCommand.h"
#include "CommandRunner.h"
#include "ComponentCommand.h"
#include "DialogCommands.h"
#include "DrawCommands.h"
#include "FileCommands.h"
#include "HelpCommand.h"
#include "LayerCommand.h"
#include "ModuleCommands.h"
#include "ViewCommands.h"

#include "hooks/CommandRecord.h"

void HostCommands::Register()
{
    FileCommands::Register(kGroup);
    ViewCommands::Register(kGroup);
    DrawCommands::Register(kGroup);
    LayerCommand::Register(kGroup);
    ModuleCommands::Register(kGroup);
    AxisFileCommand::Register(kGroup);
    DialogCommands::Register(kGroup);
    HelpCommand::Register(kGroup);
    BoundaryCommand::Register(kGroup);
    ComponentCommand::Register(kGroup);
    CommandRecord::SetResponder(CommandRunner::RunSent);
}
