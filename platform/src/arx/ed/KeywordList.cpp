#include "arx/ed/KeywordList.h"

#include <cwctype>

namespace {

std::vector<CString> tokens(const wchar_t* list)
{
    std::vector<CString> out;
    const CString text(list);
    int start = 0;
    for (CString token = text.Tokenize(L" \t", start); start >= 0; token = text.Tokenize(L" \t", start))
        out.push_back(token);
    return out;
}

bool startsWithNoCase(const CString& text, const CString& prefix)
{
    return prefix.GetLength() <= text.GetLength() && text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

} // namespace

KeywordList::KeywordList(const wchar_t* list)
{
    const std::vector<CString> all = tokens(list);
    std::size_t split = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == L"_") {
            split = i;
            break;
        }
    }
    for (std::size_t i = 0; i < split; ++i)
        m_keywords.push_back(Parse(all[i]));
    for (std::size_t i = split + 1; i < all.size(); ++i)
        m_globals.push_back(Parse(all[i]).spelling);
    for (std::size_t i = 0; i < m_keywords.size(); ++i)
        m_keywords[i].global = i < m_globals.size() ? m_globals[i] : m_keywords[i].spelling;
}

KeywordList::Keyword KeywordList::Parse(const CString& token)
{
    Keyword keyword;
    const int comma = token.Find(L',');
    if (comma >= 0) {
        keyword.spelling = token.Left(comma);
        keyword.abbreviation = token.Mid(comma + 1);
        return keyword;
    }
    keyword.spelling = token;
    int first = 0;
    while (first < token.GetLength() && !std::iswupper(static_cast<wint_t>(token[first])))
        ++first;
    int last = first;
    while (last < token.GetLength() && std::iswupper(static_cast<wint_t>(token[last])))
        ++last;
    if (last > first && last - first < token.GetLength())
        keyword.abbreviation = token.Mid(first, last - first);
    return keyword;
}

bool KeywordList::Names(const Keyword& keyword, const CString& typed)
{
    if (typed.CompareNoCase(keyword.spelling) == 0)
        return true;
    const CString& abbreviation = keyword.abbreviation;
    if (abbreviation.IsEmpty())
        return false;
    if (typed.CompareNoCase(abbreviation) == 0)
        return true;
    // A leading abbreviation may be extended along the spelling.
    return startsWithNoCase(keyword.spelling, abbreviation) && typed.GetLength() > abbreviation.GetLength() &&
           startsWithNoCase(keyword.spelling, typed);
}

CString KeywordList::Match(const CString& typed) const
{
    if (typed.IsEmpty())
        return CString();
    if (typed[0] == L'_' && typed.GetLength() > 1) {
        const CString global = typed.Mid(1);
        for (const Keyword& keyword : m_keywords) {
            Keyword asGlobal = Parse(keyword.global);
            if (Names(asGlobal, global))
                return keyword.global;
        }
        return CString();
    }
    for (const Keyword& keyword : m_keywords) {
        if (Names(keyword, typed))
            return keyword.global;
    }
    return CString();
}
