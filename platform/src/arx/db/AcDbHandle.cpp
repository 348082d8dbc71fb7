#include "arx/db/AcDbHandle.h"

#include <cstdint>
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
    // Upper-case hexadecimal without leading zeros ("0" for the null handle).
    wchar_t digits[17];
    wchar_t* at = digits + 16;
    *at = 0;
    std::uint64_t value = m_value;
    do {
        *--at = L"0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    return CString(at);
}
