#include "win/Crt.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <string>

namespace {

const wchar_t* skipSpace(const wchar_t* p)
{
    while (*p != 0 && std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    return p;
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

} // namespace

int _wtoi(const wchar_t* text)
{
    if (text == nullptr)
        return 0;
    const wchar_t* p = skipSpace(text);
    bool negative = false;
    if (*p == L'+' || *p == L'-')
        negative = (*p++ == L'-');
    long long value = 0;
    for (; isDigit(*p); ++p) {
        value = value * 10 + (*p - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double _wtof(const wchar_t* text)
{
    if (text == nullptr)
        return 0.0;
    const wchar_t* p = skipSpace(text);
    std::string prefix;
    if (*p == L'+' || *p == L'-')
        prefix += static_cast<char>(*p++);
    bool digits = false;
    for (; isDigit(*p); ++p, digits = true)
        prefix += static_cast<char>(*p);
    if (*p == L'.') {
        prefix += '.';
        for (++p; isDigit(*p); ++p, digits = true)
            prefix += static_cast<char>(*p);
    }
    if (!digits)
        return 0.0;
    if (*p == L'e' || *p == L'E') {
        std::string exponent = "e";
        const wchar_t* q = p + 1;
        if (*q == L'+' || *q == L'-')
            exponent += static_cast<char>(*q++);
        if (isDigit(*q)) {
            for (; isDigit(*q); ++q)
                exponent += static_cast<char>(*q);
            prefix += exponent;
        }
    }
    // The prefix holds only digits, '.', signs and 'e': strtod reads it the
    // same in every locale whose decimal point is '.', and the module never
    // changes the C locale.
    return std::strtod(prefix.c_str(), nullptr);
}
