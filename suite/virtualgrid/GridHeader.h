#pragma once
// The table's header: its top-level sections and their height.

#include "virtualgrid/GridColumns.h"
#include "virtualgrid/GridHeaderSections.h"

class CGridHeader {
public:
    CGridHeader();

    CGridHeaderSections* GetSections() { return &m_sections; }
    int GetSectionHeight() const { return m_sectionHeight; }
    void SetSectionHeight(int height) { m_sectionHeight = height; }
    // Levels of sections: 2 when a group is present, else 1.
    int GetLevels();
    int GetHeight() { return GetLevels() * m_sectionHeight; }
    // Lays the leaf sections over the columns in order: a leaf gets the index
    // of its column; columns without a leaf get a new top-level section and
    // top-level leaves beyond the last column are dropped.
    void SynchronizeSections(CGridColumns& columns);

private:
    CGridHeaderSections m_sections;
    int m_sectionHeight = 17;
};
