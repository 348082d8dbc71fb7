#pragma once
// The host's application services: the working database, the one that
// database operations without an explicit database use. It may differ from
// the current document's database; the document manager sets it.

class AcDbDatabase;

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(AcDbDatabase* database) { m_workingDatabase = database; }

private:
    AcDbDatabase* m_workingDatabase = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
