#include "project/WQComponentManager.h"

CWQComponentManager* CWQComponentManager::Instance()
{
    static CWQComponentManager manager;
    return &manager;
}

int CWQComponentManager::GetComType(int comId) const
{
    const auto found = m_types.find(comId);
    return found != m_types.end() ? found->second : 0;
}

void CWQComponentManager::SetComType(int comId, int type) { m_types[comId] = type; }
