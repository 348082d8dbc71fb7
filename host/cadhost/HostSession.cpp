#include "HostSession.h"

#include <cstdio>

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
        line.Format(L"cadhost: line %d: %s\n", m_line, message.GetString());
    else
        line.Format(L"cadhost: %s\n", message.GetString());
    std::fputs(line.ToUtf8().c_str(), stderr);
}

bool HostSession::TakeCancelled()
{
    const bool cancelled = m_cancelled;
    m_cancelled = false;
    return cancelled;
}
