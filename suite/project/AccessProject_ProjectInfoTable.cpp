#include "project/AccessProject_ProjectInfoTable.h"

#include "project/ProjectDatabase.h"
#include "project/SqlStatement.h"

#include "win/Crt.h"

namespace {

constexpr const char* kCreate = "CREATE TABLE ProjectInfo (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr const wchar_t* kAxisColor = L"AxisColor";
constexpr const wchar_t* kFirstAxisFloor = L"FirstAxisFloorID";

} // namespace

CAccessProject_ProjectInfoTable::CAccessProject_ProjectInfoTable() : m_db(CProjectDatabase::Current()) {}

CAccessProject_ProjectInfoTable::CAccessProject_ProjectInfoTable(CProjectDatabase& db) : m_db(db) {}

int CAccessProject_ProjectInfoTable::EnsureTable()
{
    return m_db.EnsureTable("ProjectInfo", kCreate, [this] { return Write(kAxisColor, L"8"); });
}

int CAccessProject_ProjectInfoTable::GetColorOfAxis(CString& color)
{
    return Read(kAxisColor, color) == kFound ? 1 : 0;
}

int CAccessProject_ProjectInfoTable::SetColorOfAxis(const CString& color)
{
    return Store(L"cannot store the axis colour", kAxisColor, color);
}

int CAccessProject_ProjectInfoTable::CheckProject_HasAxis()
{
    // A project that cannot be read is taken to hold a grid: its first-grid
    // record is left alone.
    CString text;
    const Lookup found = Read(kFirstAxisFloor, text);
    return found == kFailed || (found == kFound && _wtoi(text.GetString()) != 0) ? 1 : 0;
}

int CAccessProject_ProjectInfoTable::SetProject_FirstAxisFloorID(int floorId)
{
    CString text;
    text.Format(L"%d", floorId);
    return Store(L"cannot store the floor of its first grid", kFirstAxisFloor, text);
}

int CAccessProject_ProjectInfoTable::GetProject_FirstAxisFloorID()
{
    CString text;
    return Read(kFirstAxisFloor, text) == kFound ? _wtoi(text.GetString()) : 0;
}

CAccessProject_ProjectInfoTable::Lookup CAccessProject_ProjectInfoTable::Read(const CString& key, CString& value)
{
    if (EnsureTable() == 0)
        return kFailed;
    CSqlStatement query(m_db, "SELECT value FROM ProjectInfo WHERE key = ?1");
    query.Bind(1, key);
    switch (query.Step()) {
    case CSqlStatement::kRow:
        value = query.ColumnText(0);
        return kFound;
    case CSqlStatement::kDone:
        return kMissing;
    default:
        m_db.ReportFailure(L"cannot read the setting " + key);
        return kFailed;
    }
}

int CAccessProject_ProjectInfoTable::Store(const wchar_t* what, const CString& key, const CString& value)
{
    return EnsureTable() != 0 ? m_db.Store(what, [&] { return Write(key, value); }) : 0;
}

int CAccessProject_ProjectInfoTable::Write(const CString& key, const CString& value)
{
    CSqlStatement upsert(m_db, "INSERT OR REPLACE INTO ProjectInfo (key, value) VALUES (?1, ?2)");
    upsert.Bind(1, key);
    upsert.Bind(2, value);
    return upsert.Step() == CSqlStatement::kDone ? 1 : 0;
}
