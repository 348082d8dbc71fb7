#include "query/AxisLockManager.h"

#include "drawing/QVAxis.h"
#include "shell/CompLogicAxis.h"

#include "arxbase/QvLayer.h"

#include "arx/db/AcDbHostApplicationServices.h"

CAxisLockManager::CAxisLockManager(AcDbDatabase* db)
    : m_pDb(db != nullptr ? db : acdbHostApplicationServices()->workingDatabase())
{
    m_bWasLocked = QvLayer::IsLayerLocked(m_pDb, CQVAxis().GetAxisLayer());
    CCompLogicAxis::Instance()->LockAxisLayersInDatabase(m_pDb, 0);
}

CAxisLockManager::~CAxisLockManager() { CCompLogicAxis::Instance()->LockAxisLayersInDatabase(m_pDb, m_bWasLocked); }
