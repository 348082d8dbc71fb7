#pragma once
// The keyword list of acedInitGet: "Yes No", "LTYPE,LT", "Ja Nein _ Yes No".
// A typed answer names a keyword by its whole spelling or by its abbreviation
// (the capitalised letters, or the part after a comma); an abbreviation that
// leads the keyword may be extended by any of the keyword's following letters
// ("LT", "LTY", "LTYPE" for "LType"). Letter case never matters. An answer
// that starts with "_" names a keyword by its global name.

#include "mfc/String.h"

#include <vector>

class KeywordList {
public:
    KeywordList() = default;
    explicit KeywordList(const wchar_t* list);

    bool IsEmpty() const { return m_keywords.empty(); }
    // The global name of the keyword that the typed answer names, or an
    // empty string. The first keyword of the list that matches wins.
    CString Match(const CString& typed) const;

private:
    struct Keyword {
        CString spelling;     // as written, without a comma abbreviation
        CString abbreviation; // empty: only the whole spelling matches
        CString global;
    };

    static Keyword Parse(const CString& token);
    static bool Names(const Keyword& keyword, const CString& typed);

    std::vector<Keyword> m_keywords;
    std::vector<CString> m_globals;
};
