#pragma once
// Notifications of a database, sent when a write open of an object closes
// (appended, modified or erased) — the host's order: the change is part of
// the database once the object is closed.

class AcDbDatabase;
class AcDbObject;

class AcDbDatabaseReactor {
public:
    virtual ~AcDbDatabaseReactor() = default;
    virtual void objectAppended(const AcDbDatabase* database, const AcDbObject* object)
    {
        (void)database;
        (void)object;
    }
    virtual void objectModified(const AcDbDatabase* database, const AcDbObject* object)
    {
        (void)database;
        (void)object;
    }
    virtual void objectErased(const AcDbDatabase* database, const AcDbObject* object, bool erased)
    {
        (void)database;
        (void)object;
        (void)erased;
    }
    virtual void goodbye(const AcDbDatabase* database) { (void)database; }
};
