#pragma once
// The lines of a script as the editor's answers, one line each time a call
// takes one. A line is one command or one answer: a blank line is
// Enter, "^C" is Esc, "handle:2A" picks the entity of that handle in the
// current drawing; ";" as the first non-blank character makes the line a
// comment, which is skipped. Every other line is typed text (a point "x,y"
// picks what lies there when an entity is wanted).

#include "ScriptText.h"

#include "hooks/InputQueue.h"

#include <istream>

class ScriptSupplier {
public:
    // terminal: the lines are typed by a user at a terminal, each read when
    // wanted (UTF-8); otherwise the whole script is read at once in its
    // encoding (see ScriptText).
    ScriptSupplier(std::istream& in, bool terminal);

    // Why the script cannot be read (then it has no lines), else empty.
    const CString& Problem() const { return m_text.Problem(); }
    // How a script not in UTF-8 was read, else empty.
    const CString& Note() const { return m_text.Note(); }

    // The next answer; false at the end of the script.
    bool Next(InputQueue::Answer& answer);
    // Whether no answer is left (comments aside).
    bool AtEnd();
    // The number of the line answered last, from 1.
    int LineNumber() const { return m_line; }
    bool Terminal() const { return m_terminal; }

    // Where a pick of the entity lands: the middle of a curve, else the
    // middle of the entity's extents.
    static AcGePoint3d PickPoint(AcDbObjectId id);

private:
    bool ReadLine(CString& text);
    bool NextLine(CString& text);

    std::istream& m_in;
    bool m_terminal;
    ScriptText m_text;
    std::size_t m_next = 0;
    int m_line = 0;
    bool m_peeked = false;
    CString m_peekedText;
};
