#include "ComponentCommand.h"

#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"
#include "arxbase/QvFunCad.h"
#include "kernel/WQPubFun.h"
#include "project/WQComponentManager.h"

namespace {

const wchar_t kTypePrompt[] = L"\nComponent type code (point: 2xx, 503-506, 513; "
                              L"line: 1xx, 3xx, 6xx, 501, 502, 704, 705; area: any other): ";

// The picked entities; empty on Esc or when nothing was picked.
AcDbObjectIdArray pickEntities()
{
    AcDbObjectIdArray picked;
    ads_name ss = {0, 0};
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM)
        return picked;
    QvFun::cad::ChangeSS2ID(ss, picked);
    acedSSFree(ss);
    return picked;
}

} // namespace

void ComponentCommand::Register(const wchar_t* group)
{
    acedRegCmds->addCommand(group, L"COMPONENT", L"COMPONENT", ACRX_CMD::MODAL, Make);
}

void ComponentCommand::Make()
{
    static int lastComId = 0;
    int type = 0;
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetInt(kTypePrompt, &type) != RTNORM) {
        HostSession::Instance().MarkCancelled();
        return;
    }
    const AcDbObjectIdArray picked = pickEntities();
    for (const AcDbObjectId& id : picked) {
        WQPubFun::SetComIdOfObj(id, ++lastComId);
        CWQComponentManager::Instance()->SetComType(lastComId, type);
    }
    acutPrintf(L"\n%d component%s of type %d made.", static_cast<int>(picked.length()),
               picked.length() == 1 ? L"" : L"s", type);
}
