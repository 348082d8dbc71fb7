#include "project/ProjectTransaction.h"

#include "project/ProjectDatabase.h"

#include <sqlite3.h>

CProjectTransaction::CProjectTransaction(CProjectDatabase& db)
    : m_db(db),
      m_outermost(sqlite3_get_autocommit(db.Handle()) != 0),
      m_open(db.Execute(m_outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested_write") == 1)
{
}

CProjectTransaction::~CProjectTransaction()
{
    if (m_open)
        Rollback();
}

int CProjectTransaction::Commit()
{
    if (!m_open)
        return 0;
    if (m_db.Execute(m_outermost ? "COMMIT" : "RELEASE nested_write") == 1) {
        m_open = false;
        return 1;
    }
    Rollback();
    return 0;
}

void CProjectTransaction::Rollback()
{
    m_open = false;
    // The reason the write failed outlives the statements that undo it.
    const CString reason = m_db.FailureReason();
    if (m_outermost) {
        if (m_db.Execute("ROLLBACK") == 0 && sqlite3_get_autocommit(m_db.Handle()) == 0)
            m_db.Report(L"cannot end a failed write", m_db.FailureReason());
    } else if (m_db.Execute("ROLLBACK TO nested_write") == 0 || m_db.Execute("RELEASE nested_write") == 0) {
        m_db.Report(L"cannot undo a failed write", m_db.FailureReason());
    }
    m_db.NoteFailure(reason);
}
