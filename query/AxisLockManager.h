#pragma once
// Unlocks the three axis layers of a database for its scope and puts back
// the lock that the axis layer had at construction.

class AcDbDatabase;

class CAxisLockManager {
public:
    // The working database when none is given.
    explicit CAxisLockManager(AcDbDatabase* db = nullptr);
    ~CAxisLockManager();
    // A copy would restore the state a second time.
    CAxisLockManager(const CAxisLockManager&) = delete;
    CAxisLockManager& operator=(const CAxisLockManager&) = delete;

private:
    AcDbDatabase* m_pDb;
    int m_bWasLocked = 0;
};
