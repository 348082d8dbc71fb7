#include "HostSession.h"

#include "hooks/CommandLine.h"

HostSession& HostSession::Instance()
{
    static HostSession session;
    return session;
}

void HostSession::Fail(const CString& message)
{
    ++m_errors;
    CString line;
    if (m_line > 0)
        line.Format(L"cadhost: line %d: %s", m_line, message.GetString());
    else
        line.Format(L"cadhost: %s", message.GetString());
    CommandLine::WriteError(line);
}

bool HostSession::TakeCancelled()
{
    const bool cancelled = m_cancelled;
    m_cancelled = false;
    return cancelled;
}

bool HostSession::TakeFailed()
{
    const bool failed = m_failed;
    m_failed = false;
    return failed;
}

void HostSession::Restart()
{
    m_line = 0;
    m_cancelled = false;
    m_failed = false;
    m_quit = false;
}
