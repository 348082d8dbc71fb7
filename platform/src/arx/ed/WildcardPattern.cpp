#include "arx/ed/WildcardPattern.h"

#include "arx/AdsTypes.h"

#include <cwchar>
#include <cwctype>

namespace {

bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
bool isAlpha(wchar_t ch) { return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z'); }

constexpr const wchar_t* kSpecial = L"#@.*?~[]-,`";

} // namespace

WildcardPattern::WildcardPattern(const CString& pattern, bool ignoreCase) : m_ignoreCase(ignoreCase)
{
    int at = 0;
    for (;;) {
        m_alternatives.push_back(Compile(pattern, at));
        MarkLiteral(m_alternatives.back());
        if (at >= pattern.GetLength())
            break;
        ++at; // the comma
    }
}

// One alternative, from at to the next unescaped comma outside brackets.
WildcardPattern::Alternative WildcardPattern::Compile(const CString& pattern, int& at)
{
    Alternative alternative;
    const int length = pattern.GetLength();
    if (at < length && pattern[at] == L'~') {
        alternative.negated = true;
        ++at;
    }
    while (at < length && pattern[at] != L',') {
        const wchar_t ch = pattern[at];
        Token token;
        switch (ch) {
        case L'#':
            token.kind = Token::kDigit;
            break;
        case L'@':
            token.kind = Token::kAlpha;
            break;
        case L'.':
            token.kind = Token::kOther;
            break;
        case L'?':
            token.kind = Token::kAny;
            break;
        case L'*':
            token.kind = Token::kStar;
            break;
        case L'`':
            if (at + 1 < length)
                ++at;
            token.ch = pattern[at];
            break;
        case L'[':
            if (const int end = CompileSet(pattern, at, token); end > at) {
                at = end;
                break;
            }
            token.ch = ch;
            break;
        default:
            token.ch = ch;
            break;
        }
        alternative.tokens.push_back(token);
        ++at;
    }
    return alternative;
}

// Reads "[...]" starting at at; answers the index of its "]", or at itself
// when the bracket is not closed (then "[" is a plain character).
int WildcardPattern::CompileSet(const CString& pattern, int at, Token& token)
{
    const int length = pattern.GetLength();
    int i = at + 1;
    token = Token();
    token.kind = Token::kSet;
    if (i < length && pattern[i] == L'~') {
        token.negated = true;
        ++i;
    }
    bool first = true;
    while (i < length && (pattern[i] != L']' || first)) {
        first = false;
        if (pattern[i] == L'`' && i + 1 < length)
            ++i;
        const wchar_t low = pattern[i];
        wchar_t high = low;
        if (i + 2 < length && pattern[i + 1] == L'-' && pattern[i + 2] != L']') {
            i += 2;
            if (pattern[i] == L'`' && i + 1 < length)
                ++i;
            high = pattern[i];
        }
        token.set.push_back({low, high});
        ++i;
    }
    if (i >= length) {
        token = Token();
        return at;
    }
    return i;
}

void WildcardPattern::MarkLiteral(Alternative& alternative) const
{
    for (const Token& token : alternative.tokens) {
        if (token.kind != Token::kLiteral)
            return;
    }
    alternative.literal = true;
    for (const Token& token : alternative.tokens) {
        alternative.chars += token.ch;
        alternative.folded += Fold(token.ch);
    }
}

// Equal length and every character equal after folding, as the token walk
// of MatchesAll answers for literal tokens.
bool WildcardPattern::MatchesLiteral(const Alternative& alternative, const CString& text) const
{
    const std::wstring& chars = alternative.chars;
    if (static_cast<std::size_t>(text.GetLength()) != chars.size())
        return false;
    const wchar_t* s = text.GetString();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (s[i] != chars[i] && Fold(s[i]) != alternative.folded[i])
            return false;
    }
    return true;
}

wchar_t WildcardPattern::Fold(wchar_t ch) const
{
    return m_ignoreCase ? static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch))) : ch;
}

bool WildcardPattern::MatchesOne(const Token& token, wchar_t ch) const
{
    switch (token.kind) {
    case Token::kAny:
        return true;
    case Token::kDigit:
        return isDigit(ch);
    case Token::kAlpha:
        return isAlpha(ch);
    case Token::kOther:
        return !isDigit(ch) && !isAlpha(ch);
    case Token::kSet: {
        const wchar_t c = Fold(ch);
        for (const Range& range : token.set) {
            if ((c >= Fold(range.first) && c <= Fold(range.last)) || (ch >= range.first && ch <= range.last))
                return !token.negated;
        }
        return token.negated;
    }
    case Token::kStar:
        return false;
    case Token::kLiteral:
        break;
    }
    return Fold(token.ch) == Fold(ch);
}

// Glob matching with one backtrack point per star: linear in practice,
// never exponential.
bool WildcardPattern::MatchesAll(const std::vector<Token>& tokens, const CString& text) const
{
    const std::size_t n = tokens.size();
    const int length = text.GetLength();
    const wchar_t* chars = text.GetString();
    std::size_t t = 0;
    int s = 0;
    std::size_t starToken = n;
    int starText = 0;
    while (s < length) {
        if (t < n && tokens[t].kind == Token::kStar) {
            starToken = t++;
            starText = s;
        } else if (t < n && MatchesOne(tokens[t], chars[s])) {
            ++t;
            ++s;
        } else if (starToken < n) {
            t = starToken + 1;
            s = ++starText;
        } else {
            return false;
        }
    }
    while (t < n && tokens[t].kind == Token::kStar)
        ++t;
    return t == n;
}

bool WildcardPattern::Matches(const CString& text) const
{
    for (const Alternative& alternative : m_alternatives) {
        const bool matched =
            alternative.literal ? MatchesLiteral(alternative, text) : MatchesAll(alternative.tokens, text);
        if (matched != alternative.negated)
            return true;
    }
    return false;
}

CString WildcardPattern::Escape(const CString& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (std::wcschr(kSpecial, text[i]) != nullptr)
            out += L'`';
        out += text[i];
    }
    return out;
}

int acutWcMatch(const wchar_t* string, const wchar_t* pattern) { return acutWcMatchEx(string, pattern, false); }

int acutWcMatchEx(const wchar_t* string, const wchar_t* pattern, bool ignoreCase)
{
    if (string == nullptr || pattern == nullptr)
        return RTERROR;
    return WildcardPattern(pattern, ignoreCase).Matches(string) ? RTNORM : RTERROR;
}
