#include "project/ProjectDatabase.h"

#include "project/ProjectTransaction.h"
#include "project/SqlStatement.h"

#include "arx/AcUt.h"

#include <sqlite3.h>

#include <sys/stat.h>

namespace {

// How long a write waits for another connection's lock.
constexpr int kBusyTimeoutMs = 5000;

int g_reportedFailures = 0;

// A file without write permission is opened for reading, whoever runs.
bool IsReadOnlyFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::unique_ptr<CProjectDatabase>& current()
{
    static std::unique_ptr<CProjectDatabase> db;
    return db;
}

} // namespace

CProjectDatabase::CProjectDatabase(sqlite3* db, const CString& path) : m_db(db), m_path(path) {}

CProjectDatabase::~CProjectDatabase() { sqlite3_close(m_db); }

std::unique_ptr<CProjectDatabase> CProjectDatabase::Connect(const CString& path, CString& reason)
{
    sqlite3* db = nullptr;
    const std::string name = path.IsEmpty() ? std::string(":memory:") : path.ToUtf8();
    const int rc = sqlite3_open_v2(
        name.c_str(), &db, IsReadOnlyFile(name) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
        nullptr);
    std::unique_ptr<CProjectDatabase> project(new CProjectDatabase(db, path));
    if (rc != SQLITE_OK) {
        reason = CString::FromUtf8(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A file that is no database fails at its first read, not at the open.
    if (project->Execute("SELECT count(*) FROM sqlite_master") == 0) {
        reason = project->m_reason;
        return nullptr;
    }
    // A project that cannot change its journal (a read-only file) keeps the
    // one it has: it can still be read.
    project->Execute("PRAGMA journal_mode = WAL");
    project->m_reason.Empty();
    return project;
}

CProjectDatabase& CProjectDatabase::Current()
{
    if (!current())
        OpenInMemory();
    return *current();
}

int CProjectDatabase::Open(const CString& path, CString* reason)
{
    CString why = L"no file named";
    std::unique_ptr<CProjectDatabase> project = path.IsEmpty() ? nullptr : Connect(path, why);
    if (!project) {
        if (reason != nullptr)
            *reason = why;
        return 0;
    }
    current() = std::move(project);
    return 1;
}

void CProjectDatabase::OpenInMemory()
{
    CString reason;
    current() = Connect(CString(), reason);
}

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

int CProjectDatabase::Store(const CString& what, const std::function<int()>& write)
{
    CProjectTransaction transaction(*this);
    if (transaction.IsOpen() && write() == 1 && transaction.Commit() == 1)
        return 1;
    return ReportFailure(what);
}

int CProjectDatabase::Report(const CString& what, const CString& reason)
{
    const CString project = m_path.IsEmpty() ? CString(L"in memory") : L"\"" + m_path + L"\"";
    acutPrintf(L"\nThe project %s %s: %s.", project.GetString(), what.GetString(), reason.GetString());
    ++g_reportedFailures;
    m_reason.Empty();
    return 0;
}

void CProjectDatabase::NoteFailure() { m_reason = CString::FromUtf8(sqlite3_errmsg(m_db)); }

int CProjectDatabase::ReportedFailures() { return g_reportedFailures; }

int CProjectDatabase::EnsureTable(const char* name, const char* createSql, const std::function<int()>& seed)
{
    if (m_tables.count(name) != 0)
        return 1;
    if (m_uncreatable.count(name) != 0)
        return 0;
    const int exists = HasTable(name);
    if (exists < 0)
        return ReportFailure(L"cannot read its tables");
    if (exists == 0 && Store(L"cannot create the table " + CString::FromUtf8(name),
                             [&] { return Execute(createSql) == 1 && (!seed || seed() == 1) ? 1 : 0; }) == 0) {
        // A read-only project is told once that it lacks the table.
        if (sqlite3_db_readonly(m_db, "main") == 1)
            m_uncreatable.insert(name);
        return 0;
    }
    m_tables.insert(name);
    return 1;
}

int CProjectDatabase::HasTable(const char* name)
{
    CSqlStatement exists(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    exists.Bind(1, CString::FromUtf8(name));
    switch (exists.Step()) {
    case CSqlStatement::kRow:
        return 1;
    case CSqlStatement::kDone:
        return 0;
    default:
        return -1;
    }
}
