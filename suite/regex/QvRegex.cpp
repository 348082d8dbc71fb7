#include "regex/QvRegex.h"

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <unordered_map>

namespace {

// Perl's \d and \D are the ASCII digits here, whatever the locale.
std::wstring TranslatePattern(const std::wstring& pattern)
{
    std::wstring out;
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c == L'\\' && i + 1 < pattern.size()) {
            const wchar_t next = pattern[++i];
            if (next == L'd')
                out += inClass ? L"0-9" : L"[0-9]";
            else if (next == L'D' && !inClass)
                out += L"[^0-9]";
            else
                out += {c, next};
            continue;
        }
        if (c == L'[' && !inClass)
            inClass = true;
        else if (c == L']' && inClass)
            inClass = false;
        out += c;
    }
    return out;
}

// Compiled patterns; null for a pattern that does not compile.
std::shared_ptr<const std::wregex> CompiledPattern(const std::wstring& pattern)
{
    static std::mutex mutex;
    static std::unordered_map<std::wstring, std::shared_ptr<const std::wregex>> cache;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(pattern);
    if (found != cache.end())
        return found->second;
    std::shared_ptr<const std::wregex> compiled;
    try {
        compiled = std::make_shared<const std::wregex>(TranslatePattern(pattern), std::regex::ECMAScript);
    } catch (const std::regex_error&) {
    }
    cache.emplace(pattern, compiled);
    return compiled;
}

std::wstring WithoutAtomicGroups(std::wstring pattern)
{
    for (std::size_t at = pattern.find(L"(?>"); at != std::wstring::npos; at = pattern.find(L"(?>", at))
        pattern[at + 2] = L':';
    return pattern;
}

} // namespace

int CQvRegex::getValue(const CString& pattern, const CString& text, CQvWhat& what, qvboost::match_flag_type)
{
    what.assign({});
    if (text.GetLength() > kMaxValueTextLength)
        return 0;
    const auto regex = CompiledPattern(WithoutAtomicGroups(pattern.str()));
    if (!regex)
        return 0;
    const std::wstring subject = text.str();
    std::wsmatch match;
    try {
        if (!std::regex_match(subject, match, *regex))
            return 0;
    } catch (const std::regex_error&) {
        return 0;
    }
    std::vector<CString> groups;
    for (std::size_t i = 0; i < match.size(); ++i)
        groups.emplace_back(match[i].matched ? match[i].str().c_str() : L"");
    what.assign(std::move(groups));
    return 1;
}

int CQvRegex::checkValue(const CString& pattern, const CString& text, qvboost::match_flag_type /*flags*/)
{
    if (text.GetLength() > kMaxTextLength)
        return 0;
    const auto regex = CompiledPattern(pattern.str());
    if (!regex)
        return 0;
    try {
        return std::regex_match(text.str(), *regex) ? 1 : 0;
    } catch (const std::regex_error&) {
        return 0;
    }
}

int CQvRegex::searchValue(const CString& pattern, const CString& text, CStringArray& parts, qvboost::match_flag_type)
{
    parts.RemoveAll();
    if (text.GetLength() > kMaxValueTextLength)
        return 0;
    const auto regex = CompiledPattern(pattern.str());
    if (!regex)
        return 0;
    const std::wstring subject = text.str();
    try {
        if (!std::regex_search(subject, *regex))
            return 0;
        std::wsregex_token_iterator piece(subject.begin(), subject.end(), *regex, -1), end;
        for (; piece != end; ++piece)
            parts.Add(CString(piece->str().c_str()));
    } catch (const std::regex_error&) {
        parts.RemoveAll();
        return 0;
    }
    return 1;
}
