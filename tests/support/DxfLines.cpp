#include "DxfLines.h"

#include <sstream>

DxfLines::DxfLines(const std::string& text)
{
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        m_lines.push_back(line);
}

int DxfLines::find(int code, const std::string& value, int from) const
{
    for (int i = from; i + 1 < size(); i += 2) {
        if (std::stoi(m_lines[i]) == code && m_lines[i + 1] == value)
            return i;
    }
    return -1;
}

void DxfLines::erasePairs(int codeIndex, int count)
{
    m_lines.erase(m_lines.begin() + codeIndex, m_lines.begin() + codeIndex + 2 * count);
}

void DxfLines::eraseRange(int first, int last) { m_lines.erase(m_lines.begin() + first, m_lines.begin() + last); }

void DxfLines::insertPair(int codeIndex, int code, const std::string& value)
{
    std::string c = std::to_string(code);
    if (c.size() < 3)
        c.insert(0, 3 - c.size(), ' ');
    m_lines.insert(m_lines.begin() + codeIndex, {c, value});
}

std::string DxfLines::text() const
{
    std::string out;
    for (const std::string& line : m_lines)
        out += line + "\n";
    return out;
}
