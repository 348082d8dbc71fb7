#pragma once
// The project database: one SQLite connection per open project. The host
// opens the project's file; with none opened, the current project is a
// fresh in-memory one. Each table's access class creates its table on
// first use through EnsureTable, so later tables join the same file.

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
    // success, 0 with the current project unchanged.
    static int Open(const CString& path);
    // A fresh, empty in-memory project becomes current.
    static void OpenInMemory();
    static void Close();

    sqlite3* Handle() const { return m_db; }
    const CString& Path() const { return m_path; }
    // Runs a fixed statement without parameters (table definitions).
    int Execute(const char* sql);
    // Creates a missing table and fills it with its first rows (seed, when
    // given, answers 1 on success); 1 when the table exists afterwards. A
    // table found once is not looked up again on this connection.
    int EnsureTable(const char* name, const char* createSql, const std::function<int()>& seed = {});

private:
    CProjectDatabase(sqlite3* db, const CString& path);
    static std::unique_ptr<CProjectDatabase> Connect(const CString& path);
    bool HasTable(const char* name);
    int CreateTable(const char* createSql, const std::function<int()>& seed);

    sqlite3* m_db;
    CString m_path;
    std::set<std::string> m_tables; // tables known to exist
};
