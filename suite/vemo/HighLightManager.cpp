#include "vemo/HighLightManager.h"

#include "arxbase/QvFunEnt.h"

CHighLightManager::CHighLightManager(AcDbObjectId id) { Append(id); }

CHighLightManager::CHighLightManager(const AcDbObjectIdArray& ids) { Append(ids); }

CHighLightManager::~CHighLightManager() { QvFun::ent::UnHighLight(m_ids); }

void CHighLightManager::Append(AcDbObjectId id)
{
    QvFun::ent::HighLight(id);
    m_ids.append(id);
}

void CHighLightManager::Append(const AcDbObjectIdArray& ids)
{
    QvFun::ent::HighLight(ids);
    m_ids.append(ids);
}
