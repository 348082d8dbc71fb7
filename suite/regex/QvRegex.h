#pragma once
// The suite's regular-expression checks, in Perl syntax.

#include "mfc/String.h"

namespace qvboost {

using match_flag_type = int;
constexpr match_flag_type match_default = 0;

} // namespace qvboost

class CQvRegex {
public:
    // The matcher recurses as deep as the text is long: longer texts never match.
    static constexpr int kMaxTextLength = 64;

    // Non-zero when the whole text matches the pattern; 0 for a text longer
    // than kMaxTextLength and for a pattern that does not compile.
    static int checkValue(const CString& pattern, const CString& text,
                          qvboost::match_flag_type flags = qvboost::match_default);
};
