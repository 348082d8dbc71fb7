#include "mfc/String.h"

#include "mfc/Exception.h"
#include "mfc/Utf8Sequence.h"

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <vector>

namespace {

bool isSpace(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

bool inSet(wchar_t c, const wchar_t* chars) { return chars != nullptr && std::wcschr(chars, c) != nullptr && c != 0; }

// Rewrites a format of the platform's wide printf into glibc's: there %s and
// %c of a wide function take wide arguments, here they take narrow ones.
std::wstring toGlibcFormat(const wchar_t* format)
{
    std::wstring out;
    for (const wchar_t* p = format; *p != 0; ++p) {
        out += *p;
        if (*p != L'%')
            continue;
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        while (*p != 0 && std::wcschr(L"-+ #0123456789.*", *p) != nullptr)
            out += *p++;
        bool wide = false;
        bool narrow = false;
        if (*p == L'l' && (p[1] == L's' || p[1] == L'c')) {
            wide = true;
            ++p;
        } else if (*p == L'h' && (p[1] == L's' || p[1] == L'c')) {
            narrow = true;
            ++p;
        } else if (*p == L'I' && p[1] == L'6' && p[2] == L'4') {
            out += L"ll";
            p += 3;
        }
        switch (*p) {
        case 0:
            return out;
        case L's':
        case L'c':
            out += narrow ? std::wstring(1, *p) : std::wstring(L"l") + *p;
            break;
        case L'S':
        case L'C':
            out += wide ? std::wstring(L"l") + static_cast<wchar_t>(std::towlower(*p))
                        : std::wstring(1, static_cast<wchar_t>(std::towlower(*p)));
            break;
        default:
            out += *p;
        }
    }
    return out;
}

locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

std::wstring formatV(const wchar_t* format, va_list args)
{
    if (format == nullptr)
        return {};
    const std::wstring glibcFormat = toGlibcFormat(format);
    locale_t previous = uselocale(cLocale());
    std::vector<wchar_t> buffer(256);
    std::wstring result;
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(buffer.data(), buffer.size(), glibcFormat.c_str(), copy);
        va_end(copy);
        if (n >= 0) {
            result.assign(buffer.data(), static_cast<std::size_t>(n));
            break;
        }
        if (buffer.size() >= (std::size_t{1} << 24))
            break; // an encoding error, not a short buffer
        buffer.resize(buffer.size() * 4);
    }
    uselocale(previous);
    return result;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// Strict: every byte that begins no well-formed sequence (an overlong form,
// a surrogate, a cut or stray byte) reads as U+FFFD.
CString CString::FromUtf8(std::string_view utf8)
{
    std::wstring out(utf8.size(), L'\0');
    out.resize(Utf8Sequence::DecodeAll(utf8, out.data()));
    return CString(std::move(out));
}

std::size_t CString::WellFormedUtf8Length(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = Utf8Sequence::WellFormedLength(bytes, i);
        if (length == 0)
            break;
        i += length;
    }
    return i;
}

std::string CString::ToUtf8() const
{
    std::string out(m_text.size(), '\0');
    std::size_t ascii = 0; // the ASCII start is copied as it is
    while (ascii < m_text.size() && m_text[ascii] >= 0 && m_text[ascii] < 0x80) {
        out[ascii] = static_cast<char>(m_text[ascii]);
        ++ascii;
    }
    if (ascii == m_text.size())
        return out;
    out.resize(ascii);
    for (wchar_t ch : std::wstring_view(m_text).substr(ascii)) {
        auto c = static_cast<char32_t>(ch);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        appendUtf8(out, c);
    }
    return out;
}

wchar_t CString::GetAt(int index) const
{
    // Like the platform, the terminating null may be read.
    if (index < 0 || index > GetLength())
        AfxThrowInvalidArgException();
    return m_text.c_str()[index];
}

void CString::SetAt(int index, wchar_t ch)
{
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator=(const wchar_t* text)
{
    m_text = text != nullptr ? text : L"";
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_text.assign(1, ch);
    return *this;
}

int CString::Compare(const wchar_t* other) const { return std::wcscmp(m_text.c_str(), other != nullptr ? other : L""); }

int CString::CompareNoCase(const wchar_t* other) const
{
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other != nullptr ? other : L"";
    for (;; ++a, ++b) {
        if (*a == *b) {
            if (*a == 0)
                return 0;
            continue;
        }
        const auto ca = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*a)));
        const auto cb = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*b)));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const auto pos = m_text.find(ch, static_cast<std::size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (sub == nullptr || start < 0 || start > GetLength())
        return -1;
    const auto pos = m_text.find(sub, static_cast<std::size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const
{
    const auto pos = m_text.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* chars) const
{
    if (chars == nullptr)
        return -1;
    const auto pos = m_text.find_first_of(chars);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength())
        return CString();
    count = std::min(count, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<std::size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* chars) const
{
    int n = 0;
    while (n < GetLength() && inSet(m_text[static_cast<std::size_t>(n)], chars))
        ++n;
    return Left(n);
}

CString CString::SpanExcluding(const wchar_t* chars) const
{
    int n = 0;
    while (n < GetLength() && !inSet(m_text[static_cast<std::size_t>(n)], chars))
        ++n;
    return Left(n);
}

CString CString::Tokenize(const wchar_t* delimiters, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    int first = start;
    while (first < GetLength() && inSet(m_text[static_cast<std::size_t>(first)], delimiters))
        ++first;
    if (first >= GetLength()) {
        start = -1;
        return CString();
    }
    int last = first;
    while (last < GetLength() && !inSet(m_text[static_cast<std::size_t>(last)], delimiters))
        ++last;
    start = last + 1;
    return Mid(first, last - first);
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft()
{
    const auto it = std::find_if(m_text.begin(), m_text.end(), [](wchar_t c) { return !isSpace(c); });
    m_text.erase(m_text.begin(), it);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    const wchar_t set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    const auto it = std::find_if(m_text.begin(), m_text.end(), [chars](wchar_t c) { return !inSet(c, chars); });
    m_text.erase(m_text.begin(), it);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && isSpace(m_text.back()))
        m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    const wchar_t set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimRight(const wchar_t* chars)
{
    while (!m_text.empty() && inSet(m_text.back(), chars))
        m_text.pop_back();
    return *this;
}

CString& CString::MakeUpper()
{
    for (auto& c : m_text)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& c : m_text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (auto& c : m_text) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (oldText == nullptr || *oldText == 0)
        return 0;
    const std::wstring from(oldText);
    const std::wstring to(newText != nullptr ? newText : L"");
    int count = 0;
    std::size_t pos = 0;
    while ((pos = m_text.find(from, pos)) != std::wstring::npos) {
        m_text.replace(pos, from.size(), to);
        pos += to.size();
        ++count;
    }
    return count;
}

int CString::Remove(wchar_t ch)
{
    const auto before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, wchar_t ch)
{
    const wchar_t text[2] = {ch, 0};
    return Insert(index, text);
}

int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text != nullptr)
        m_text.insert(static_cast<std::size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text = formatV(format, args);
    va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args) { m_text = formatV(format, args); }

void CString::AppendFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text += formatV(format, args);
    va_end(args);
}

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::wcslen(m_text.c_str()));
    m_text.resize(static_cast<std::size_t>(std::min(newLength, GetLength())));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const wchar_t* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, wchar_t b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(wchar_t a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator>(const CString& a, const CString& b) { return a.str() > b.str(); }
