#include "project/AccessProject_ProjectInfoTable.h"

#include "project/ProjectDatabase.h"
#include "project/SqlStatement.h"

namespace {

constexpr const char* kCreate = "CREATE TABLE ProjectInfo (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr const wchar_t* kAxisColor = L"AxisColor";

} // namespace

CAccessProject_ProjectInfoTable::CAccessProject_ProjectInfoTable() : m_db(CProjectDatabase::Current()) {}

CAccessProject_ProjectInfoTable::CAccessProject_ProjectInfoTable(CProjectDatabase& db) : m_db(db) {}

int CAccessProject_ProjectInfoTable::EnsureTable()
{
    return m_db.EnsureTable("ProjectInfo", kCreate, [this] { return Write(kAxisColor, L"8"); });
}

int CAccessProject_ProjectInfoTable::GetColorOfAxis(CString& color)
{
    return EnsureTable() != 0 ? Read(kAxisColor, color) : 0;
}

int CAccessProject_ProjectInfoTable::SetColorOfAxis(const CString& color)
{
    return EnsureTable() != 0 ? Write(kAxisColor, color) : 0;
}

int CAccessProject_ProjectInfoTable::Read(const CString& key, CString& value)
{
    CSqlStatement query(m_db, "SELECT value FROM ProjectInfo WHERE key = ?1");
    query.Bind(1, key);
    if (query.Step() != CSqlStatement::kRow)
        return 0;
    value = query.ColumnText(0);
    return 1;
}

int CAccessProject_ProjectInfoTable::Write(const CString& key, const CString& value)
{
    CSqlStatement upsert(m_db, "INSERT OR REPLACE INTO ProjectInfo (key, value) VALUES (?1, ?2)");
    upsert.Bind(1, key);
    upsert.Bind(2, value);
    return upsert.Step() == CSqlStatement::kDone ? 1 : 0;
}
