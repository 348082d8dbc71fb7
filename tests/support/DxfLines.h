#pragma once
// The lines of a DXF text as code/value pairs, for tests that damage a
// written file in a chosen place and expect the reader to name that line.

#include <string>
#include <vector>

class DxfLines {
public:
    explicit DxfLines(const std::string& text);

    // The index of the code line of the first pair (code, value) at or after
    // the pair index from; -1 when there is none. Pairs start at even indices.
    int find(int code, const std::string& value, int from = 0) const;
    // The line number (from 1) of an index.
    static int lineOf(int index) { return index + 1; }

    void setValue(int codeIndex, const std::string& value) { m_lines[codeIndex + 1] = value; }
    void setCode(int codeIndex, const std::string& code) { m_lines[codeIndex] = code; }
    void erasePairs(int codeIndex, int count = 1);
    // Erases from the pair at first to the pair before last.
    void eraseRange(int first, int last);
    void insertPair(int codeIndex, int code, const std::string& value);
    std::string text() const;
    int size() const { return static_cast<int>(m_lines.size()); }

private:
    std::vector<std::string> m_lines;
};
