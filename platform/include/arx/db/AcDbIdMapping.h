#pragma once
// The record of a clone between databases: which database the objects came
// from and which they went to.

#include "arx/rx/AcadErrorStatus.h"

class AcDbDatabase;

class AcDbIdMapping {
public:
    AcDbIdMapping() = default;

    // eOk with the database, eNullObjectPointer (db null) when none was set.
    Acad::ErrorStatus destDb(AcDbDatabase*& db) const
    {
        db = m_dest;
        return m_dest != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
    }
    Acad::ErrorStatus setDestDb(AcDbDatabase* db)
    {
        m_dest = db;
        return Acad::eOk;
    }
    Acad::ErrorStatus origDb(AcDbDatabase*& db) const
    {
        db = m_orig;
        return m_orig != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
    }
    void setOrigDb(AcDbDatabase* db) { m_orig = db; }

private:
    AcDbDatabase* m_orig = nullptr;
    AcDbDatabase* m_dest = nullptr;
};
