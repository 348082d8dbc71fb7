#pragma once
// Reads the groups of an ASCII DXF text one by one. Every group is checked
// as it is read: a known code, a value of the code's kind (numbers in their
// range, hexadecimal handles, valid UTF-8). Any fault throws DxfError with
// the file and the line. Comments (999) are skipped. Two quirks of other
// writers pass: an empty handle or reference reads as handle 0, and a
// name in group 340 is marked byName for the record to resolve.

#include "arx/dxf/DxfError.h"
#include "arx/dxf/DxfGroup.h"

#include <string>
#include <vector>

class DxfGroupReader {
public:
    DxfGroupReader(std::string text, const CString& fileName);

    // The next group; at the end of the text it throws (a file ends with EOF).
    const DxfGroup& next();
    // The group next() will answer, without taking it.
    const DxfGroup& peek();
    // Makes next() answer the last group again (one step only).
    void pushBack();
    bool atEnd();
    // Every group up to the end of the text, appended.
    void readAll(std::vector<DxfGroup>& groups);

    const CString& fileName() const { return m_fileName; }
    // The length of the text in bytes.
    std::size_t sizeHint() const { return m_text.size(); }
    // The line of the last group read (or of the end of the text).
    int line() const { return m_current.line; }

    using Kind = DxfError::Kind;
    [[noreturn]] void fail(int line, const CString& what, Kind kind = Kind::kStructure) const;
    [[noreturn]] void fail(const DxfGroup& at, const CString& what, Kind kind = Kind::kValue) const
    {
        fail(at.line, at.code, what, kind);
    }
    [[noreturn]] void fail(int line, int code, const CString& what, Kind kind = Kind::kValue) const;
    // A warning line naming the file and the line, kept for the caller.
    CString warningText(int line, const CString& what) const;

private:
    bool readGroup(DxfGroup& group);
    bool readLine(std::string_view& out);
    void parseValue(DxfGroup& group) const;
    int parseCode(std::string_view text, int line) const;

    std::string m_text;
    CString m_fileName;
    std::size_t m_pos = 0;
    int m_lineNo = 0;
    DxfGroup m_current;
    DxfGroup m_ahead;
    bool m_hasAhead = false;
    bool m_pushedBack = false;
};
