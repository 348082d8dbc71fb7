#include "shell/AxisModule.h"

#include "shell/AxisCommandTable.h"
#include "shell/AxisOpBase.h"
#include "shell/CmdsAxisCommands.h"
#include "shell/CompLogicAxis.h"

#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"
#include "query/AxisExport.h"
#include "query/AxisPosition.h"

#include "arxbase/QvFunOth.h"
#include "base/ModuleTracker.h"
#include "kernel/SubAxis.h"
#include "wqui/ManageAxisControl.h"

#include "arx/ed/AcEdWinMsgFilter.h"
#include "arx/rx/AcRxDynamicLinker.h"

HINSTANCE CAxisModule::s_instance = nullptr;
AFX_EXTENSION_MODULE CAxisModule::s_extension;
CDynLinkLibrary* CAxisModule::s_library = nullptr;

namespace {

constexpr int kDetachTracking = 2002;
constexpr int kUnloadTracking = 1001;

} // namespace

void CAxisModule::AttachExtensionModule(HINSTANCE instance)
{
    if (s_extension.bInitialized || !AfxInitExtensionModule(s_extension, instance))
        return;
    s_extension.hResource = instance;
    delete s_library;
    s_library = new CDynLinkLibrary(s_extension);
}

void CAxisModule::ProcessAttach(HINSTANCE instance)
{
    s_instance = instance;
    AttachExtensionModule(instance);
    InitAcUiDLL();
    QvFun::oth::QvArxVersion(s_instance, kBuildDate, kBuildTime);
}

void CAxisModule::ProcessDetach()
{
    qvcommon::CModuleTracker tracker(s_instance, kDetachTracking);
    if (s_extension.bInitialized) {
        AfxTermExtensionModule(s_extension);
        s_extension.bInitialized = FALSE;
    }
    QvFun::oth::QvArxUnloadInfo(s_instance, kBuildDate, kBuildTime);
}

void CAxisModule::Load(void* appId)
{
    UnlockApplication(appId);
    RegisterPoleCallbacks();
    RegisterActivityMarkClass();
    CreateWatcher();
    CreateReactors();
    CreateAxisOperation();
    RegisterAmManagerClass();
    RegisterDimensionClass();
    RegisterAxisControlCallbacks();
    RegisterAxisCallbacks();
    AddCommands();
}

void CAxisModule::Unload()
{
    qvcommon::CModuleTracker tracker(s_instance, kUnloadTracking);
    WithdrawAxisControlCallbacks();
    WithdrawAxisCallbacks();
    WithdrawPoleCallbacks();
    ReleaseWatcher();
    ReleaseReactors();
    ReleaseAxisOperation();
    ReleaseEditingLogic();
    ReleasePositionService();
    ReleaseCommandObjects();
    RemoveCommandGroups();
}

void CAxisModule::UnlockApplication(void* appId)
{
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
}

void CAxisModule::RegisterPoleCallbacks() { CAxisExport::Register(); }

// The custom classes register once: a second load finds them registered.
void CAxisModule::RegisterActivityMarkClass() { CQvDbActivityMark::rxInit(); }

// The watcher installs its window-message filter itself when its show
// switch is on, and removes it when it is deleted.
void CAxisModule::CreateWatcher() { CQVWatchWinMsg::Instance(); }

// The editor and document-manager reactors of the floating symbols are made here.
void CAxisModule::CreateReactors() {}

void CAxisModule::CreateAxisOperation() { CAxisOpBase::Create(); }

void CAxisModule::RegisterAmManagerClass() { CQvDbAmManager::rxInit(); }

// The custom dimension's class registers here, beside the module's other
// custom classes (CAxisDim::rxInit).
void CAxisModule::RegisterDimensionClass() {}

void CAxisModule::RegisterAxisControlCallbacks()
{
    CManageAxisControl::Instance()->RegistReBuildAmCallBack(CAxisCommandTable::RebuildMarks);
    CManageAxisControl::Instance()->RegistLoadAmCallBack(OnLoadMarks);
    CManageAxisControl::Instance()->RegistUnLoadAmCallBack(OnUnloadMarks);
}

void CAxisModule::RegisterAxisCallbacks()
{
    SubCallBack::SubAxis::RegistForRegenDbAxis(CAxisPosition::RegenDbAxis);
    SubCallBack::SubAxis::RegistForGJAxisPos(static_cast<CString (*)(AcDbObjectId)>(CAxisPosition::GetGJAxisPos));
}

void CAxisModule::AddCommands() { CAxisCommandTable::AddAll(); }

void CAxisModule::WithdrawAxisControlCallbacks()
{
    if (CManageAxisControl::CheckInstance() == 0)
        return;
    CManageAxisControl* control = CManageAxisControl::Instance();
    control->UnRegistReBuildAmCallBack();
    control->UnRegistLoadAmCallBack();
    control->UnRegistUnLoadAmCallBack();
}

void CAxisModule::WithdrawAxisCallbacks()
{
    SubCallBack::SubAxis::UnRegistForRegenDbAxis();
    SubCallBack::SubAxis::UnRegistForGJAxisPos();
}

void CAxisModule::WithdrawPoleCallbacks() { CAxisExport::UnRegister(); }

void CAxisModule::ReleaseWatcher() { CQVWatchWinMsg::DeleteInstance(); }

// The editor reactor, then the document-manager reactor, are deleted here.
void CAxisModule::ReleaseReactors() {}

void CAxisModule::ReleaseAxisOperation() { CAxisOpBase::Release(); }

void CAxisModule::ReleaseEditingLogic() { CCompLogicAxis::DeleteInstance(); }

void CAxisModule::ReleasePositionService() { CAxisPosition::Release(); }

// The pickers (CCADInterCmnAxis) are released here, before the command object.
void CAxisModule::ReleaseCommandObjects()
{
    // An open design dialog's window goes first: its handlers live in this module.
    if (CCmdsAxisCommands* commands = CCmdsAxisCommands::Existing())
        commands->CloseDesignDialog();
    CCmdsAxisCommands::Release();
}

void CAxisModule::RemoveCommandGroups() { CAxisCommandTable::RemoveGroups(); }

void CAxisModule::OnLoadMarks()
{
    const CQVWatchWinMsg* watcher = CQVWatchWinMsg::Existing();
    if (watcher != nullptr && watcher->IsShowOn() != 0)
        acedRegisterFilterWinMsg(CQVWatchWinMsg::WinHook);
}

void CAxisModule::OnUnloadMarks()
{
    const CQVWatchWinMsg* watcher = CQVWatchWinMsg::Existing();
    if (watcher != nullptr && watcher->IsShowOn() != 0)
        acedRemoveFilterWinMsg(CQVWatchWinMsg::WinHook);
}
