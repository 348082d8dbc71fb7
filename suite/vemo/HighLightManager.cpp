#include "vemo/HighLightManager.h"

#include "arxbase/QvFunEnt.h"

CHighLightManager::CHighLightManager(const AcDbObjectIdArray& ids) { Add(ids); }

CHighLightManager::~CHighLightManager() { Clear(); }

void CHighLightManager::Add(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray added;
    for (const AcDbObjectId& id : ids) {
        if (!m_ids.contains(id) && !added.contains(id))
            added.append(id);
    }
    QvFun::ent::HighLight(added);
    m_ids.append(added);
}

void CHighLightManager::Clear()
{
    QvFun::ent::UnHighLight(m_ids);
    m_ids.setLogicalLength(0);
}
