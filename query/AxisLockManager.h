#pragma once
// Unlocks the three axis layers of a database for its scope and puts back
// the lock that the axis layer had at construction.

#include "arx/db/AcDbHostApplicationServices.h"

class AcDbDatabase;

class CAxisLockManager {
public:
    // A null database is left alone.
    explicit CAxisLockManager(AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase());
    ~CAxisLockManager();
    // A copy would restore the state a second time.
    CAxisLockManager(const CAxisLockManager&) = delete;
    CAxisLockManager& operator=(const CAxisLockManager&) = delete;

private:
    AcDbDatabase* m_pDb;
    int m_bWasLocked = 0;
};
