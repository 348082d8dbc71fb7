#include "DxfRecords.h"

#include <sstream>
#include <stdexcept>

namespace {

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    const auto last = s.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

} // namespace

std::string DxfRecords::Record::value(int code) const
{
    for (const Group& g : groups) {
        if (g.first == code)
            return g.second;
    }
    return std::string();
}

std::vector<std::string> DxfRecords::Record::values(int code) const
{
    std::vector<std::string> out;
    for (const Group& g : groups) {
        if (g.first == code)
            out.push_back(g.second);
    }
    return out;
}

bool DxfRecords::Record::has(int code, const std::string& v) const
{
    for (const Group& g : groups) {
        if (g.first == code && g.second == v)
            return true;
    }
    return false;
}

std::string DxfRecords::Record::owner() const
{
    bool inGroup = false;
    for (const Group& g : groups) {
        if (g.first == 102)
            inGroup = g.second != "}";
        else if (g.first == 330 && !inGroup)
            return g.second;
    }
    return std::string();
}

std::vector<DxfRecords::Group> DxfRecords::Record::xdata() const
{
    std::vector<Group> out;
    for (const Group& g : groups) {
        if (g.first == 1001 || !out.empty())
            out.push_back(g);
    }
    return out;
}

DxfRecords DxfRecords::Parse(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::pair<int, std::string>> pairs;
    std::vector<int> lines;
    std::string code, value;
    int line = 0;
    while (std::getline(in, code)) {
        ++line;
        if (!std::getline(in, value))
            throw std::runtime_error("a code without a value at line " + std::to_string(line));
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        pairs.emplace_back(std::stoi(trimmed(code)), value);
        lines.push_back(line);
        ++line;
    }
    DxfRecords out;
    std::string section;
    std::string variable;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [c, v] = pairs[i];
        if (c == 0 && v == "SECTION" && i + 1 < pairs.size()) {
            section = pairs[++i].second;
            out.sections.push_back(section);
        } else if (c == 0 && v == "ENDSEC") {
            section.clear();
        } else if (c == 0 && v == "EOF") {
            out.endsWithEof = i + 1 == pairs.size();
        } else if (section == "HEADER") {
            if (c == 9)
                variable = v;
            else
                out.header[variable].push_back(pairs[i]);
        } else if (c == 0) {
            out.records.push_back(Record{section, v, lines[i], {}});
        } else if (!out.records.empty()) {
            out.records.back().groups.push_back(pairs[i]);
        }
    }
    return out;
}

std::vector<const DxfRecords::Record*> DxfRecords::all(const std::string& section, const std::string& type) const
{
    std::vector<const Record*> out;
    for (const Record& r : records) {
        if (r.section == section && (type.empty() || r.type == type))
            out.push_back(&r);
    }
    return out;
}

const DxfRecords::Record* DxfRecords::byHandle(const std::string& handle) const
{
    for (const Record& r : records) {
        if (!handle.empty() && r.handle() == handle)
            return &r;
    }
    return nullptr;
}

const DxfRecords::Record* DxfRecords::named(const std::string& type, const std::string& name) const
{
    for (const Record& r : records) {
        if (r.type == type && r.value(2) == name)
            return &r;
    }
    return nullptr;
}
