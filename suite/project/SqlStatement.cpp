#include "project/SqlStatement.h"

#include "project/ProjectDatabase.h"

#include <sqlite3.h>

CSqlStatement::CSqlStatement(CProjectDatabase& db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db.Handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        db.NoteFailure();
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

void CSqlStatement::Fail()
{
    m_db.NoteFailure();
    m_failed = true;
}

CSqlStatement::~CSqlStatement() { sqlite3_finalize(m_statement); }

void CSqlStatement::Bind(int index, int value)
{
    if (IsValid() && sqlite3_bind_int(m_statement, index, value) != SQLITE_OK)
        Fail();
}

void CSqlStatement::Bind(int index, const CString& text)
{
    if (!IsValid())
        return;
    const std::string utf8 = text.ToUtf8();
    if (sqlite3_bind_text(m_statement, index, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail();
}

CSqlStatement::StepResult CSqlStatement::Step()
{
    if (!IsValid() || m_failed)
        return kError;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return kRow;
    if (rc == SQLITE_DONE)
        return kDone;
    Fail();
    return kError;
}

int CSqlStatement::ColumnInt(int column) const { return IsValid() ? sqlite3_column_int(m_statement, column) : 0; }

CString CSqlStatement::ColumnText(int column) const
{
    if (!IsValid())
        return CString();
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    if (text == nullptr)
        return CString();
    return CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))));
}
