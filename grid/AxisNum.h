#pragma once
// Axis numbers: the kind of a number text and its successor or predecessor.

#include "mfc/String.h"
#include "mfc/StringArray.h"

class CAxisNum {
public:
    // The kinds, in the order their patterns are tried.
    enum Kind : int {
        kNoKind = -1,
        kInteger = 0,     // 0, 7, -3
        kLetter = 1,      // A, B3, C0
        kMinusLetter = 2, // -A1: the axes before A
        kTwoLetters = 3,  // AB
        kFraction = 4,    // 1/A: a sub-axis
        kCompound = 5,
    };

    CAxisNum();
    virtual ~CAxisNum();

    // The first kind whose pattern matches the whole text, or kNoKind.
    int MatchKind(CString text) const;
    int GetKind(CString text) const;

    // The next number of the same kind when forward is non-zero, the previous
    // one when it is 0; "" when the text is of no kind, has no such number, or
    // a digit part lies outside the 32-bit range.
    CString StepNumber(CString text, int forward) const;

protected:
    // The next letter of A..Y (a..y) without I and O; 0 for none.
    static wchar_t StepLetter(wchar_t c);
    // The previous letter, the same sequence; 0 for none.
    static wchar_t StepLetterBack(wchar_t c);

private:
    CString StepByKind(const CString& text, int kind, bool forward) const;
    static CString StepInteger(const CString& text, bool forward);
    static CString StepLetterNumber(const CString& text, bool forward);
    static CString StepMinusLetter(const CString& text, bool forward);
    static CString StepTwoLetters(const CString& text, bool forward);
    CString StepTail(const CString& text, int separator, bool forward) const;

    CStringArray m_patterns;
};
