#pragma once
// One write of the project database, ended on every path: Commit makes it
// last, anything else rolls it back when the guard goes. The outermost
// guard of a connection takes the write lock at once (waiting out the busy
// timeout); a guard inside another is a savepoint of it.

class CProjectDatabase;

class CProjectTransaction {
public:
    explicit CProjectTransaction(CProjectDatabase& db);
    ~CProjectTransaction();
    CProjectTransaction(const CProjectTransaction&) = delete;
    CProjectTransaction& operator=(const CProjectTransaction&) = delete;

    // Whether the transaction began; a guard that did not begin commits
    // nothing.
    bool IsOpen() const { return m_open; }
    // 1 once the changes are kept; 0 after a failed commit, which rolls
    // the changes back.
    int Commit();

private:
    void Rollback();

    CProjectDatabase& m_db;
    bool m_outermost;
    bool m_open;
};
