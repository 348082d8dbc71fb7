#include "project/ProjectDatabase.h"

#include "project/SqlStatement.h"

#include <sqlite3.h>

namespace {

std::unique_ptr<CProjectDatabase>& current()
{
    static std::unique_ptr<CProjectDatabase> db;
    return db;
}

} // namespace

CProjectDatabase::CProjectDatabase(sqlite3* db, const CString& path) : m_db(db), m_path(path) {}

CProjectDatabase::~CProjectDatabase() { sqlite3_close(m_db); }

std::unique_ptr<CProjectDatabase> CProjectDatabase::Connect(const CString& path)
{
    sqlite3* db = nullptr;
    const std::string name = path.IsEmpty() ? std::string(":memory:") : path.ToUtf8();
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<CProjectDatabase> project(new CProjectDatabase(db, path));
    // A file that is no database fails at its first read, not at the open.
    if (rc != SQLITE_OK || project->Execute("SELECT count(*) FROM sqlite_master") == 0)
        return nullptr;
    return project;
}

CProjectDatabase& CProjectDatabase::Current()
{
    if (!current())
        OpenInMemory();
    return *current();
}

int CProjectDatabase::Open(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    std::unique_ptr<CProjectDatabase> project = Connect(path);
    if (!project)
        return 0;
    current() = std::move(project);
    return 1;
}

void CProjectDatabase::OpenInMemory() { current() = Connect(CString()); }

void CProjectDatabase::Close() { current().reset(); }

int CProjectDatabase::Execute(const char* sql)
{
    CSqlStatement statement(*this, sql);
    if (!statement.IsValid())
        return 0;
    while (statement.Step() == CSqlStatement::kRow) {
    }
    return statement.Succeeded() ? 1 : 0;
}

int CProjectDatabase::EnsureTable(const char* name, const char* createSql, const std::function<int()>& seed)
{
    if (m_tables.count(name) != 0)
        return 1;
    if (HasTable(name) || CreateTable(createSql, seed) == 1) {
        m_tables.insert(name);
        return 1;
    }
    return 0;
}

bool CProjectDatabase::HasTable(const char* name)
{
    CSqlStatement exists(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    exists.Bind(1, CString::FromUtf8(name));
    return exists.Step() == CSqlStatement::kRow;
}

int CProjectDatabase::CreateTable(const char* createSql, const std::function<int()>& seed)
{
    if (Execute("SAVEPOINT ensure_table") == 0)
        return 0;
    if (Execute(createSql) == 1 && (!seed || seed() == 1))
        return Execute("RELEASE ensure_table");
    Execute("ROLLBACK TO ensure_table");
    Execute("RELEASE ensure_table");
    return 0;
}
