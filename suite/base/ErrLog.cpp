#include "base/ErrLog.h"

namespace QvCls::oth {

CErrLog* CErrLog::Instance()
{
    static CErrLog log;
    return &log;
}

void CErrLog::PrintErrorMsg(const CString& message, int) { m_messages.push_back(message); }

} // namespace QvCls::oth
