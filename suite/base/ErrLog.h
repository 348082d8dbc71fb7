#pragma once
// The suite's error log. Every message is kept, in order, for whoever reads
// the log (the tests).

#include "mfc/String.h"

#include <vector>

namespace QvCls::oth {

class CErrLog {
public:
    static CErrLog* Instance();

    void PrintErrorMsg(const CString& message, int level);

    const std::vector<CString>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

private:
    CErrLog() = default;
    std::vector<CString> m_messages;
};

} // namespace QvCls::oth
