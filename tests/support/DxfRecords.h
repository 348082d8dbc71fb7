#pragma once
// The records of a DXF text, read with a parser of its own (not the
// product's), for tests that check what a written file holds: sections in
// order, header variables, and every record with its groups.

#include <map>
#include <string>
#include <utility>
#include <vector>

class DxfRecords {
public:
    using Group = std::pair<int, std::string>;

    struct Record {
        std::string section;
        std::string type;          // the value of its group 0
        int line = 0;              // of its group 0
        std::vector<Group> groups; // after group 0

        // The first value of the code; empty when there is none.
        std::string value(int code) const;
        std::vector<std::string> values(int code) const;
        bool has(int code, const std::string& value) const;
        std::string handle() const { return value(type == "DIMSTYLE" ? 105 : 5); }
        // The owner: the first 330 outside 102 groups.
        std::string owner() const;
        // The groups from the first 1001 on.
        std::vector<Group> xdata() const;
    };

    // Throws std::runtime_error when the text is not pairs of lines.
    static DxfRecords Parse(const std::string& text);

    std::vector<std::string> sections;                // names in file order
    std::map<std::string, std::vector<Group>> header; // variable -> its groups
    std::vector<Record> records;                      // records inside the sections
    bool endsWithEof = false;

    std::vector<const Record*> all(const std::string& section, const std::string& type = "") const;
    const Record* byHandle(const std::string& handle) const;
    // The record of a type whose group 2 is the name.
    const Record* named(const std::string& type, const std::string& name) const;
};
