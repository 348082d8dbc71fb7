#pragma once
// The host's wild-card patterns, as acutWcMatch and selection filters read
// them: "#" a digit, "@" a letter, "." a character that is neither, "*" any
// run of characters, "?" any one character, "[...]" one of the characters
// (with "a-z" ranges), "[~...]" one not among them, "~" at the start of a
// pattern anything but the pattern, "," between alternatives, and "`" to read
// the next character literally. Letters and digits are the ASCII ones.

#include "mfc/String.h"

#include <string>
#include <vector>

class WildcardPattern {
public:
    explicit WildcardPattern(const CString& pattern, bool ignoreCase = false);

    bool Matches(const CString& text) const;

    // The pattern that matches exactly the text and nothing else.
    static CString Escape(const CString& text);

private:
    struct Range {
        wchar_t first;
        wchar_t last;
    };
    struct Token {
        enum Kind { kLiteral, kAny, kDigit, kAlpha, kOther, kStar, kSet };
        Kind kind = kLiteral;
        wchar_t ch = 0;
        bool negated = false;
        std::vector<Range> set;
    };
    struct Alternative {
        bool negated = false;
        std::vector<Token> tokens;
        // Set when every token is a literal character: the characters as
        // written and folded, so that matching is a plain comparison.
        bool literal = false;
        std::wstring chars;
        std::wstring folded;
    };

    static Alternative Compile(const CString& pattern, int& at);
    static int CompileSet(const CString& pattern, int at, Token& token);
    bool MatchesOne(const Token& token, wchar_t ch) const;
    bool MatchesAll(const std::vector<Token>& tokens, const CString& text) const;
    bool MatchesLiteral(const Alternative& alternative, const CString& text) const;
    void MarkLiteral(Alternative& alternative) const;
    wchar_t Fold(wchar_t ch) const;

    std::vector<Alternative> m_alternatives;
    bool m_ignoreCase;
};

// RTNORM when the string matches the pattern, RTERROR when not (case matters).
int acutWcMatch(const wchar_t* string, const wchar_t* pattern);
int acutWcMatchEx(const wchar_t* string, const wchar_t* pattern, bool ignoreCase);
