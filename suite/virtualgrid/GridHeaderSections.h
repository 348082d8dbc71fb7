#pragma once
// A list of header sections. The header's top-level list makes a section
// on first request of its index, so that a column added to the table finds
// its section under the next index.

#include "virtualgrid/GridHeaderSection.h"

#include <memory>
#include <vector>

class CGridHeaderSections {
public:
    explicit CGridHeaderSections(bool makeOnRequest = false) : m_makeOnRequest(makeOnRequest) {}

    int GetSize() const { return static_cast<int>(m_sections.size()); }
    // Null for a negative index, and beyond the end unless this list makes on request.
    CGridHeaderSection* GetSection(int index);
    CGridHeaderSection* Add();
    // Deletes every section of the list.
    void DeleteAll() { m_sections.clear(); }
    void RemoveAt(int index);

private:
    std::vector<std::unique_ptr<CGridHeaderSection>> m_sections;
    bool m_makeOnRequest;
};
