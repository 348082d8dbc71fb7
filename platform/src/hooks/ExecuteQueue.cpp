#include "hooks/ExecuteQueue.h"

#include "arx/doc/AcApDocManager.h"

bool ExecuteQueue::Take(CString& text, bool& echo)
{
    auto& sent = acDocManager->m_sent;
    if (sent.empty())
        return false;
    text = sent.front().text;
    echo = sent.front().echo;
    sent.erase(sent.begin());
    return true;
}

void ExecuteQueue::Clear() { acDocManager->m_sent.clear(); }
