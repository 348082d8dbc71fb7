#pragma once
// Makes a database the working one for a scope; the one working before is
// working again at its end. Declare it after the database it names, so that
// it ends first.

class AcDbDatabase;

class ScopedWorkingDatabase {
public:
    explicit ScopedWorkingDatabase(AcDbDatabase* db);
    ~ScopedWorkingDatabase();
    ScopedWorkingDatabase(const ScopedWorkingDatabase&) = delete;
    ScopedWorkingDatabase& operator=(const ScopedWorkingDatabase&) = delete;

private:
    AcDbDatabase* m_previous;
};
