#pragma once
// The suite's regular-expression checks, in Perl syntax.

#include "mfc/String.h"
#include "mfc/StringArray.h"

#include <vector>

namespace qvboost {

using match_flag_type = int;
constexpr match_flag_type match_default = 0;

} // namespace qvboost

// The groups of a match: element 0 the whole text, element i group i ("" for
// a group that took no part).
class CQvWhat {
public:
    int size() const { return static_cast<int>(m_groups.size()); }
    CString operator[](int i) const { return i >= 0 && i < size() ? m_groups[static_cast<std::size_t>(i)] : CString(); }
    void assign(std::vector<CString> groups) { m_groups = std::move(groups); }

private:
    std::vector<CString> m_groups;
};

class CQvRegex {
public:
    // The matcher recurses as deep as the text is long: longer texts never match.
    static constexpr int kMaxTextLength = 64;

    // Non-zero when the whole text matches the pattern; 0 for a text longer
    // than kMaxTextLength and for a pattern that does not compile.
    static int checkValue(const CString& pattern, const CString& text,
                          qvboost::match_flag_type flags = qvboost::match_default);

    // Position texts are longer than numbers; the same recursion bound.
    static constexpr int kMaxValueTextLength = 256;
    // Non-zero when the whole text matches, with the groups in what; 0 (what
    // emptied) for a text longer than kMaxValueTextLength, a pattern that does
    // not compile or no match. Atomic groups "(?>" are read as "(?:", which
    // matches the same for patterns whose groups cannot give back.
    static int getValue(const CString& pattern, const CString& text, CQvWhat& what,
                        qvboost::match_flag_type flags = qvboost::match_default);
    // The pieces of the text between the matches of the pattern, in order
    // (empty pieces kept), replacing parts; 1 when the pattern matched
    // anywhere, 0 with parts emptied for no match, a pattern that does not
    // compile or a text longer than kMaxValueTextLength.
    static int searchValue(const CString& pattern, const CString& text, CStringArray& parts,
                           qvboost::match_flag_type flags = qvboost::match_default);
};
