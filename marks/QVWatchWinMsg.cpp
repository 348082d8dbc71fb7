#include "marks/QVWatchWinMsg.h"

#include "marks/AmLineChanges.h"
#include "marks/DocData.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"

#include "drawing/NewObject.h"
#include "drawing/QVEntBase.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/GeAxis.h"

#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "arxbase/SetMyLayer.h"
#include "base/ErrLog.h"
#include "logicdata/QvConfig.h"
#include "vemo/DisableUndo.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcAxDocLock.h"

#include <memory>
#include <vector>

namespace {

constexpr const wchar_t* kAmLayer = L"AmLayer";
constexpr const wchar_t* kSource = L".\\QVWatchWinMsg";
constexpr int kLogLevel = 1001;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

void logError(const CString& text) { QvCls::oth::CErrLog::Instance()->PrintErrorMsg(text, kLogLevel); }

bool containsAidMark(const CString& number) { return number.Find(L"QVA") >= 0; }

int kindOf(const CQVEntBase& tag)
{
    return (tag.kindFlags & CGeAxis::kArcGroup) != 0 || (tag.kindFlags & CGeAxis::kRadialGroup) != 0 ? 1 : 0;
}

} // namespace

CQVWatchWinMsg* CQVWatchWinMsg::s_instance = nullptr;
int CQVWatchWinMsg::s_wheelCount = -1;

CQVWatchWinMsg* CQVWatchWinMsg::Instance()
{
    if (s_instance == nullptr)
        s_instance = new CQVWatchWinMsg();
    return s_instance;
}

void CQVWatchWinMsg::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
    CAmLineChanges::DetachAll();
}

CQVWatchWinMsg::CQVWatchWinMsg()
{
    m_bShow = QvConfig::Instance()->GetValueB(QvConfig::KN_Axis, QvConfig::VN_bShowZhowFu, true) ? 1 : 0;
    if (m_bShow == 1)
        InstallFilter();
}

CQVWatchWinMsg::~CQVWatchWinMsg() { RemoveFilter(); }

void CQVWatchWinMsg::UnlockAmLayer()
{
    if (QvLayer::IsLayerLocked(kAmLayer) == 1)
        QvLayer::LockLayer(kAmLayer, -1);
}

void CQVWatchWinMsg::LoadDocState()
{
    const CDocData& record = CDocData::Current();
    m_idManager = record.m_idManager;
    m_bHidden = record.m_bHidden;
}

void CQVWatchWinMsg::SetManagerId(AcDbObjectId id)
{
    m_idManager = id;
    CDocData::Current().m_idManager = id;
}

void CQVWatchWinMsg::SetHiddenState(int hidden)
{
    m_bHidden = hidden;
    CDocData::Current().m_bHidden = hidden;
}

int CQVWatchWinMsg::IsHidden()
{
    LoadDocState();
    return m_bHidden;
}

AcDbObjectId CQVWatchWinMsg::GetAmManagerId()
{
    LoadDocState();
    return m_idManager;
}

// A manager of the working drawing that still exists (an erased one does not).
bool CQVWatchWinMsg::HasManager()
{
    LoadDocState();
    return m_idManager.isValid() && !m_idManager.isErased() && m_idManager.database() == working();
}

// The current manager for write; a failure is logged with its status.
bool CQVWatchWinMsg::OpenManager(TQvAcDbOpenAcTion<CQvDbAmManager>& open, CQvDbAmManager*& manager,
                                 const wchar_t* failure)
{
    const Acad::ErrorStatus status = open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__);
    if (status == Acad::eOk)
        return true;
    CString text;
    text.Format(failure, static_cast<int>(status));
    logError(text);
    return false;
}

void CQVWatchWinMsg::UpdateByScreen()
{
    if (!HasManager())
        return;
    UnlockAmLayer();
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (!OpenManager(open, manager, L"Error in CQVWatchWinMsg::UpdateByScreen OpenObject ,ErrorNum is %d"))
        return;
    try {
        manager->RefreshByScreen();
    } catch (const std::exception&) {
        logError(L"CQVWatchWinMsg::UpdateByScreen error");
    }
}

void CQVWatchWinMsg::ToggleHideAm()
{
    LoadDocState();
    const int old = m_bHidden;
    const int hide = old != 0 ? 0 : 1;
    SetHiddenState(1); // no refit while the state changes
    AcAxDocLock lock;
    UnlockAmLayer();
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (EnsureAmManager() == 0 ||
        open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) {
        SetHiddenState(old);
        return;
    }
    manager->SetHideAm(hide);
    if (hide == 0)
        manager->RefreshByScreen();
    SetHiddenState(hide);
}

int CQVWatchWinMsg::ResetAmManager()
{
    UnlockAmLayer();
    AcDbObjectIdArray managers;
    if (CollectAmObjects(managers) <= 0) {
        SetManagerId(AcDbObjectId());
    } else {
        EraseStrayMarks();
        SetManagerId(managers.length() == 1 ? managers[0] : AcDbObjectId());
    }
    ClearAllAmFromManager();
    return m_bShow == 0 ? 1 : 0;
}

void CQVWatchWinMsg::ClearAllAmFromManager()
{
    if (!HasManager())
        return;
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (!OpenManager(open, manager, L"Error in CQVWatchWinMsg::ClearAllAmFromManager OpenObject, ErrorNum is %d"))
        return;
    manager->setLayer(kAmLayer);
    if (manager->GetHideAm() != 0 && manager->GetHideAm() != 1) {
        logError(L"Error in CQVWatchWinMsg::ClearAllAmFromManager IsValueTrue, False");
        return;
    }
    manager->ClearMarks();
    manager->SetHideAm(0);
    SetHiddenState(0); // the rebuilt symbols show, and the watcher knows it
    manager->RefreshByScreen();
}

int CQVWatchWinMsg::AddAm2CurAmManager(CQvDbActivityMark* mark)
{
    AcArray<CQvDbActivityMark*> marks;
    marks.append(mark);
    return AddToManager(marks, L"Error in CQVWatchWinMsg::AddAm2CurAmManager OpenObject ,ErrorNum is %d");
}

int CQVWatchWinMsg::AddAm2CurAmManager(const AcArray<CQvDbActivityMark*>& marks)
{
    WQPubCls::GjLayerParam_T layer;
    layer.strLayerName = kAmLayer;
    layer.nColorIndex = 7;
    layer.strLineType = L"CONTINUOUS";
    WQPubCls::CSetMyLayer current(layer);
    return AddToManager(marks, L"Error in CQVWatchWinMsg::AddAm2CurAmManager(Array) OpenObject ,ErrorNum is %d");
}

int CQVWatchWinMsg::AddToManager(const AcArray<CQvDbActivityMark*>& marks, const wchar_t* failure)
{
    UnlockAmLayer();
    AcAxDocLock lock;
    if (EnsureAmManager() == 0)
        return 0;
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (!OpenManager(open, manager, failure))
        return 0;
    manager->setLayer(kAmLayer);
    return manager->AddMarks(std::vector<CQvDbActivityMark*>(marks.begin(), marks.end()));
}

int CQVWatchWinMsg::EnsureAmManager()
{
    if (HasManager())
        return 1;
    const int found = FindAmManager();
    if (found != 0)
        return found == 1 ? 1 : 0;
    AcAxDocLock lock;
    CDisableUndo noUndo;
    TNewObject<CQvDbAmManager> manager(new CQvDbAmManager());
    AcCmColor white;
    white.setColorIndex(7);
    AcDbObjectId layerId;
    QvLayer::CreateNewLayer(working(), kAmLayer, white, AcDbObjectId(), layerId, 0);
    manager->setLayer(kAmLayer);
    AcDbObjectId id;
    if (CGUtilDb::append(working(), manager.get(), id) == 0)
        return 0; // the manager is deleted here
    SetManagerId(id);
    return 1;
}

int CQVWatchWinMsg::FindAmManager()
{
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(working()));
    if (!it)
        return -1;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk && !id.isErased() && id.objectClass() == CQvDbAmManager::desc()) {
            SetManagerId(id);
            return 1;
        }
    }
    return 0;
}

int CQVWatchWinMsg::CollectAmObjects(AcDbObjectIdArray& managers)
{
    managers.removeAll();
    m_arrStrayMarks.removeAll();
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(working()));
    if (!it)
        return -1;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) != Acad::eOk || id.isErased())
            continue;
        if (id.objectClass() == CQvDbAmManager::desc())
            managers.append(id);
        else if (id.objectClass() == CQvDbActivityMark::desc())
            m_arrStrayMarks.append(id);
    }
    return managers.isEmpty() && m_arrStrayMarks.isEmpty() ? 0 : 1;
}

void CQVWatchWinMsg::EraseStrayMarks()
{
    UnlockAmLayer();
    const AcDbObjectIdArray stray(m_arrStrayMarks); // each erase drops its id
    for (const AcDbObjectId& id : stray)
        EraseStrayMark(id);
    m_arrStrayMarks.removeAll();
}

int CQVWatchWinMsg::EraseStrayMark(AcDbObjectId id)
{
    if (QvFun::ent::IsObjectValid(id) == 0)
        return 0;
    TQvAcDbOpenAcTion<CQvDbActivityMark> open;
    CQvDbActivityMark* mark = nullptr;
    if (open.OpenObject(mark, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    mark->SetEraseAllowed(1);
    mark->erase();
    open.CloseAction();
    m_arrStrayMarks.remove(id);
    return 1;
}

int CQVWatchWinMsg::IsAxisObject(AcDbObject* object)
{
    CQVEntBase tag;
    return object != nullptr && tag.ReadAll(object) != 0 && (tag.kindFlags & CGeAxis::kAxisLine) != 0 ? 1 : 0;
}

int CQVWatchWinMsg::BuildingAM(AcDbObject* object)
{
    if (IsAxisObject(object) == 0)
        return 0;
    AcAxDocLock lock;
    if (EnsureAmManager() == 0)
        return 0;
    CQvDbActivityMark* existing = nullptr;
    {
        TQvAcDbOpenAcTion<CQvDbAmManager> open;
        CQvDbAmManager* manager = nullptr;
        if (open.OpenObject(manager, m_idManager, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        for (int i = 0; i < manager->MarkCount() && existing == nullptr; ++i) {
            CQvDbActivityMark* mark = manager->MarkAt(i);
            AcDbObjectId owner;
            mark->SetManager(manager);
            mark->GetOwnerId(owner);
            if (owner == object->objectId())
                existing = mark;
        }
    }
    CQVEntBase tag;
    if (tag.ReadAll(object) == 0) {
        acutPrintf(L"\n Something is error in BuildingAM !");
        return 0;
    }
    if (existing != nullptr) {
        TQvAcDbOpenAcTion<CQvDbAmManager> open;
        CQvDbAmManager* manager = nullptr;
        if (open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        existing->SetMarkText(tag.GetAxisNum());
        return 1;
    }
    if (containsAidMark(tag.GetAxisNum()))
        return 0;
    auto* mark = new CQvDbActivityMark(tag.GetAxisNum(), object->objectId(), kindOf(tag));
    if (AddAm2CurAmManager(mark) == 0) {
        delete mark; // not taken: no entry for it
        return 0;
    }
    m_mapObjToMark[object] = mark;
    return 1;
}

int CQVWatchWinMsg::RemoveAmOfObject(AcDbObject* object)
{
    if (object == nullptr)
        return 0;
    AcAxDocLock lock;
    const auto entry = m_mapObjToMark.find(object);
    const bool mapped = entry != m_mapObjToMark.end();
    if (!mapped && IsAxisObject(object) == 0)
        return 0;
    if (EnsureAmManager() == 0)
        return 0;
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    if (mapped) {
        manager->RemoveMark(entry->second);
        return 1;
    }
    for (int i = 0; i < manager->MarkCount(); ++i) {
        AcDbObjectId owner;
        manager->MarkAt(i)->SetManager(manager);
        manager->MarkAt(i)->GetOwnerId(owner);
        if (owner == object->objectId()) {
            manager->RemoveMark(manager->MarkAt(i));
            break;
        }
    }
    return 1;
}
