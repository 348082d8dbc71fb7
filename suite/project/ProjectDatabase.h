#pragma once
// The project database: one SQLite connection per open project. The host
// opens the project's file; with none opened, the current project is a
// fresh in-memory one. Each table's access class creates its table on
// first use through EnsureTable, so later tables join the same file.
//
// A write waits out another connection's lock for a few seconds; a project
// file is kept in write-ahead logging, so that readers do not block it. A
// write that fails anyway, and a failed read, are reported on the command
// line as one message naming the project and SQLite's reason, and counted.

#include "mfc/String.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

class CProjectDatabase {
public:
    ~CProjectDatabase();
    CProjectDatabase(const CProjectDatabase&) = delete;
    CProjectDatabase& operator=(const CProjectDatabase&) = delete;

    // The current project, an in-memory one until a file is opened.
    static CProjectDatabase& Current();
    // Makes the file (created when missing) the current project; 1 on
    // success, 0 with the current project unchanged and SQLite's reason in
    // reason.
    static int Open(const CString& path, CString* reason = nullptr);
    // A fresh, empty in-memory project becomes current.
    static void OpenInMemory();
    static void Close();

    sqlite3* Handle() const { return m_db; }
    const CString& Path() const { return m_path; }
    // Runs a fixed statement without parameters (table definitions).
    int Execute(const char* sql);
    // Runs write (1 on success) as one transaction; 1 once it is kept. On
    // a failure nothing of it is kept and what ("cannot store ...") is
    // reported with the reason.
    int Store(const CString& what, const std::function<int()>& write);

    // One message naming the project, what failed and why; counted. 0.
    int Report(const CString& what, const CString& reason);
    // The same with the reason of the last failed statement.
    int ReportFailure(const CString& what) { return Report(what, m_reason); }
    // The reason of the last failed statement: SQLite's, or the one noted.
    const CString& FailureReason() const { return m_reason; }
    void NoteFailure();
    void NoteFailure(const CString& reason) { m_reason = reason; }
    // The failures reported so far in this process.
    static int ReportedFailures();
    // Creates a missing table and fills it with its first rows (seed, when
    // given, answers 1 on success); 1 when the table exists afterwards, 0
    // reported. A table found once is not looked up again on this
    // connection.
    int EnsureTable(const char* name, const char* createSql, const std::function<int()>& seed = {});

private:
    CProjectDatabase(sqlite3* db, const CString& path);
    static std::unique_ptr<CProjectDatabase> Connect(const CString& path, CString& reason);
    // 1 when the table exists, 0 when not, -1 when that cannot be read.
    int HasTable(const char* name);

    sqlite3* m_db;
    CString m_path;
    CString m_reason;
    std::set<std::string> m_tables;      // tables known to exist
    std::set<std::string> m_uncreatable; // missing from a read-only project
};
