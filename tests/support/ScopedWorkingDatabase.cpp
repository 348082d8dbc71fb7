#include "ScopedWorkingDatabase.h"

#include "arx/db/AcDbHostApplicationServices.h"

ScopedWorkingDatabase::ScopedWorkingDatabase(AcDbDatabase* db)
    : m_previous(acdbHostApplicationServices()->workingDatabase())
{
    acdbHostApplicationServices()->setWorkingDatabase(db);
}

ScopedWorkingDatabase::~ScopedWorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(m_previous); }
