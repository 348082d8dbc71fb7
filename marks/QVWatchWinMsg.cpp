#include "marks/QVWatchWinMsg.h"

#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"

#include "arxbase/GUtilDb.h"
#include "arxbase/QvLayer.h"
#include "arxbase/SetMyLayer.h"
#include "base/QvIni.h"
#include "drawing/QvAcDbOpenAcTion.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcAxDocLock.h"

#include <memory>

namespace {

constexpr const wchar_t* kAmLayer = L"AmLayer";

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

constexpr const wchar_t* kSource = L".\\QVWatchWinMsg";

} // namespace

CQVWatchWinMsg* CQVWatchWinMsg::s_instance = nullptr;

CQVWatchWinMsg::CQVWatchWinMsg() : m_bShow(CQvIni::GetInt(L"Axis", L"bShowZhowFu", 1) != 0 ? 1 : 0)
{
    if (m_bShow != 0)
        acedRegisterFilterWinMsg(WinHook);
}

bool CQVWatchWinMsg::WinHook(MSG* message)
{
    (void)message;
    return false;
}

CQVWatchWinMsg* CQVWatchWinMsg::Instance()
{
    if (s_instance == nullptr)
        s_instance = new CQVWatchWinMsg();
    return s_instance;
}

void CQVWatchWinMsg::DeleteInstance()
{
    if (s_instance != nullptr && s_instance->m_bShow != 0)
        acedRemoveFilterWinMsg(WinHook);
    delete s_instance;
    s_instance = nullptr;
}

void CQVWatchWinMsg::UnlockAmLayer()
{
    if (QvLayer::IsLayerLocked(kAmLayer) == 1)
        QvLayer::LockLayer(kAmLayer, -1);
}

// A manager of the working drawing that still exists.
bool CQVWatchWinMsg::HasManager() const
{
    return m_idManager.isValid() && !m_idManager.isErased() && m_idManager.database() == working();
}

void CQVWatchWinMsg::ToggleHideAm()
{
    const int old = m_bHidden;
    const int hide = old != 0 ? 0 : 1;
    m_bHidden = 1; // no refit while the state changes
    AcAxDocLock lock(working());
    UnlockAmLayer();
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (EnsureAmManager() == 0 ||
        open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) {
        m_bHidden = old;
        return;
    }
    manager->SetHideAm(hide);
    if (hide == 0)
        manager->RefreshByScreen();
    m_bHidden = hide;
}

int CQVWatchWinMsg::ResetAmManager()
{
    UnlockAmLayer();
    AcDbObjectIdArray managers;
    if (CollectAmObjects(managers) <= 0) {
        m_idManager.setNull();
    } else {
        EraseStrayMarks();
        m_idManager = managers.length() == 1 ? managers[0] : AcDbObjectId();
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
    if (open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    manager->setLayer(kAmLayer);
    manager->ClearMarks();
    manager->SetHideAm(0);
    manager->RefreshByScreen();
}

int CQVWatchWinMsg::AddAm2CurAmManager(CQvDbActivityMark* mark)
{
    AcArray<CQvDbActivityMark*> marks;
    marks.append(mark);
    return AddToManager(marks);
}

int CQVWatchWinMsg::AddAm2CurAmManager(const AcArray<CQvDbActivityMark*>& marks)
{
    WQPubCls::GjLayerParam_T layer;
    layer.strLayerName = kAmLayer;
    WQPubCls::CSetMyLayer current(layer);
    return AddToManager(marks);
}

int CQVWatchWinMsg::AddToManager(const AcArray<CQvDbActivityMark*>& marks)
{
    UnlockAmLayer();
    AcAxDocLock lock(working());
    if (EnsureAmManager() == 0)
        return 0;
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    if (open.OpenObject(manager, m_idManager, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    manager->setLayer(kAmLayer);
    for (CQvDbActivityMark* mark : marks)
        manager->AddMark(mark);
    return 1;
}

int CQVWatchWinMsg::EnsureAmManager()
{
    if (HasManager())
        return 1;
    const int found = FindAmManager();
    if (found != 0)
        return found == 1 ? 1 : 0;
    AcAxDocLock lock(working());
    auto manager = std::make_unique<CQvDbAmManager>();
    AcCmColor white;
    white.setColorIndex(7);
    AcDbObjectId layerId;
    QvLayer::CreateNewLayer(working(), kAmLayer, white, AcDbObjectId(), layerId, 0);
    AcDbObjectId id;
    if (CGUtilDb::append(working(), manager.get(), id) == 0)
        return 0;
    manager->setLayer(kAmLayer);
    manager.release()->close();
    m_idManager = id;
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
            m_idManager = id;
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
    for (const AcDbObjectId& id : AcDbObjectIdArray(m_arrStrayMarks)) {
        TQvAcDbOpenAcTion<CQvDbActivityMark> open;
        CQvDbActivityMark* mark = nullptr;
        if (open.OpenObject(mark, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        mark->SetEraseAllowed(1);
        mark->erase();
    }
    m_arrStrayMarks.removeAll();
}
