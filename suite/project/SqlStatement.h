#pragma once
// One prepared statement of the project database. Values reach SQLite only
// as bound parameters (?1, ?2, ...), never inside the statement text. A
// failure leaves SQLite's reason with the database (FailureReason).

#include "mfc/String.h"

struct sqlite3_stmt;
class CProjectDatabase;

class CSqlStatement {
public:
    enum StepResult { kRow, kDone, kError };

    CSqlStatement(CProjectDatabase& db, const char* sql);
    ~CSqlStatement();
    CSqlStatement(const CSqlStatement&) = delete;
    CSqlStatement& operator=(const CSqlStatement&) = delete;

    bool IsValid() const { return m_statement != nullptr; }
    void Bind(int index, int value);
    void Bind(int index, const CString& text);
    StepResult Step();
    // Whether every step so far ran without an error.
    bool Succeeded() const { return IsValid() && !m_failed; }
    int ColumnInt(int column) const;
    CString ColumnText(int column) const;

private:
    void Fail();

    CProjectDatabase& m_db;
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};
