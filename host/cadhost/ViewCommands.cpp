#include "ViewCommands.h"

#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"

namespace {

void cancelledUnlessNormal(int status)
{
    if (status == RTCAN)
        HostSession::Instance().MarkCancelled();
}

} // namespace

void ViewCommands::Register(const wchar_t* group)
{
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(group, L"ZOOM", L"ZOOM", ACRX_CMD::TRANSPARENT, Zoom);
    stack->addCommand(group, L"PAN", L"PAN", ACRX_CMD::TRANSPARENT, Pan);
    stack->addCommand(group, L"REGEN", L"REGEN", ACRX_CMD::MODAL, Regen);
    stack->addCommand(group, L"AREA", L"AREA", ACRX_CMD::MODAL, Area);
    stack->addCommand(group, L"UNDO", L"UNDO", ACRX_CMD::MODAL, Undo);
}

void ViewCommands::Zoom()
{
    ads_point corner, other;
    acedInitGet(0, L"All Extents Previous");
    int status = acedGetPoint(nullptr, L"\nSpecify corner of window or [All/Extents/Previous]: ", corner);
    if (status == RTNORM)
        status = acedGetCorner(corner, L"\nSpecify opposite corner: ", other);
    cancelledUnlessNormal(status);
}

void ViewCommands::Pan()
{
    ads_point base, second;
    int status = acedGetPoint(nullptr, L"\nSpecify base point or displacement: ", base);
    if (status == RTNORM)
        status = acedGetPoint(base, L"\nSpecify second point: ", second);
    cancelledUnlessNormal(status);
}

void ViewCommands::Regen() { acutPrintf(L"\nRegenerating model."); }

void ViewCommands::Area() {}

void ViewCommands::Undo() { acutPrintf(L"\nNothing is undone: this host keeps no undo history."); }
