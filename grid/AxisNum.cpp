#include "grid/AxisNum.h"

#include "base/QvCommon.h"
#include "regex/QvRegex.h"

#include <climits>
#include <optional>

namespace {

// The leading-digits rule (an optional sign, the digits up to the first other
// character, none gives 0), or nothing when the value leaves the 32-bit range.
std::optional<int> ReadDigits(const CString& text)
{
    const int length = text.GetLength();
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == L'-' || text[i] == L'+'))
        negative = text[i++] == L'-';
    long long value = 0;
    for (; i < length && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// value + delta as text, or "" when it leaves the 32-bit range.
CString OffsetText(int value, int delta)
{
    const long long result = static_cast<long long>(value) + delta;
    if (result < INT_MIN || result > INT_MAX)
        return CString();
    return qvcommon::CStr(static_cast<int>(result));
}

bool IsLetterSkipped(wchar_t c) { return c == L'I' || c == L'i' || c == L'O' || c == L'o'; }

} // namespace

CAxisNum::CAxisNum()
{
    m_patterns.Add(L"-?[1-9]\\d*|0");
    m_patterns.Add(L"[a-zA-Z]\\d*");
    m_patterns.Add(L"-[a-zA-Z][1-9]\\d*");
    m_patterns.Add(L"[a-zA-Z][a-zA-Z]");
    m_patterns.Add(L"-?[0-9a-zA-Z]+/-?[0-9a-zA-Z]+");
    m_patterns.Add(L"([0-9a-zA-Z]+)-([0-9a-zA-Z]+)");
}

CAxisNum::~CAxisNum() = default;

int CAxisNum::MatchKind(CString text) const
{
    for (int kind = 0; kind < m_patterns.GetSize(); ++kind) {
        if (CQvRegex::checkValue(m_patterns[kind], text, qvboost::match_default) != 0)
            return kind;
    }
    return kNoKind;
}

int CAxisNum::GetKind(CString text) const { return MatchKind(text); }

CString CAxisNum::StepNumber(CString text, int forward) const
{
    return StepByKind(text, MatchKind(text), forward != 0);
}

wchar_t CAxisNum::StepLetter(wchar_t c)
{
    if (c == L'Z' || c == L'z')
        return 0;
    wchar_t next = static_cast<wchar_t>(c + 1);
    if (IsLetterSkipped(next))
        ++next;
    if (next == L'Z' || next == L'z')
        return 0;
    return next;
}

wchar_t CAxisNum::StepLetterBack(wchar_t c)
{
    const wchar_t first = (c >= L'a' && c <= L'z') ? L'a' : L'A';
    wchar_t previous = static_cast<wchar_t>(c - 1);
    if (IsLetterSkipped(previous))
        --previous;
    if (previous < first)
        return 0;
    return previous;
}

CString CAxisNum::StepByKind(const CString& text, int kind, bool forward) const
{
    switch (kind) {
    case kInteger:
        return StepInteger(text, forward);
    case kLetter:
        return StepLetterNumber(text, forward);
    case kMinusLetter:
        return StepMinusLetter(text, forward);
    case kTwoLetters:
        return StepTwoLetters(text, forward);
    case kFraction:
        return StepTail(text, text.Find(L'/'), forward);
    case kCompound:
        return StepTail(text, text.Find(L'-'), forward);
    default:
        return CString();
    }
}

CString CAxisNum::StepInteger(const CString& text, bool forward)
{
    const std::optional<int> value = ReadDigits(text);
    if (!value)
        return CString();
    if (forward)
        return OffsetText(*value, 1);
    // The step back from 1 skips 0.
    return *value == 1 ? CString(L"-1") : OffsetText(*value, -1);
}

CString CAxisNum::StepLetterNumber(const CString& text, bool forward)
{
    const wchar_t letter = text[0];
    if (text.GetLength() == 1) {
        const wchar_t next = forward ? StepLetter(letter) : StepLetterBack(letter);
        if (next == 0)
            return forward ? CString(L"A1") : CString(L"-A1");
        return CString(next);
    }
    const std::optional<int> value = ReadDigits(text.Mid(1));
    if (!value)
        return CString();
    const CString digits = OffsetText(*value, forward ? 1 : -1);
    return digits.IsEmpty() ? CString() : CString(letter) + digits;
}

CString CAxisNum::StepMinusLetter(const CString& text, bool forward)
{
    const std::optional<int> count = ReadDigits(text.Mid(2));
    if (!count)
        return CString();
    if (!forward) {
        const CString digits = OffsetText(*count, 1);
        return digits.IsEmpty() ? CString() : text.Left(2) + digits;
    }
    const int remaining = *count - 1;
    return remaining > 0 ? text.Left(2) + qvcommon::CStr(remaining) : CString(L"A");
}

CString CAxisNum::StepTwoLetters(const CString& text, bool forward)
{
    auto step = forward ? &CAxisNum::StepLetter : &CAxisNum::StepLetterBack;
    if (const wchar_t second = step(text[1]))
        return CString(text[0]) + second;
    if (const wchar_t first = step(text[0]))
        return CString(first) + (forward ? L'A' : L'Y');
    return forward ? CString() : CString(L"-1");
}

CString CAxisNum::StepTail(const CString& text, int separator, bool forward) const
{
    const CString tail = text.Mid(separator + 1);
    const int kind = MatchKind(tail);
    if (kind < kInteger || kind > kTwoLetters)
        return CString();
    const CString stepped = StepByKind(tail, kind, forward);
    return stepped.IsEmpty() ? CString() : text.Left(separator + 1) + stepped;
}
