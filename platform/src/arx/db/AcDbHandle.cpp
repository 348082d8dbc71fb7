#include "arx/db/AcDbHandle.h"

#include <cwchar>

AcDbHandle::AcDbHandle(const wchar_t* hexText)
{
    if (hexText == nullptr || *hexText == 0)
        return;
    Adesk::UInt64 value = 0;
    int digits = 0;
    for (const wchar_t* p = hexText; *p != 0; ++p, ++digits) {
        const wchar_t c = *p;
        int digit = -1;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        if (digit < 0 || digits >= 16)
            return;
        value = (value << 4) | static_cast<Adesk::UInt64>(digit);
    }
    m_value = value;
}

CString AcDbHandle::asText() const
{
    CString text;
    text.Format(L"%llX", static_cast<unsigned long long>(m_value));
    return text;
}
