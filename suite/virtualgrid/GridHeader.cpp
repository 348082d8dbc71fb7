#include "virtualgrid/GridHeader.h"

#include <vector>

CGridHeader::CGridHeader() : m_sections(true) {}

int CGridHeader::GetLevels()
{
    for (int i = 0; i < m_sections.GetSize(); ++i) {
        if (m_sections.GetSection(i)->IsGroup())
            return 2;
    }
    return 1;
}

void CGridHeader::SynchronizeSections(CGridColumns& columns)
{
    int column = 0;
    for (int i = 0; i < m_sections.GetSize();) {
        CGridHeaderSection* section = m_sections.GetSection(i);
        if (section->IsGroup()) {
            CGridHeaderSections* subsections = section->GetSections();
            for (int j = 0; j < subsections->GetSize(); ++j)
                subsections->GetSection(j)->SetColumnIndex(column < columns.GetSize() ? column++ : -1);
            ++i;
        } else if (column < columns.GetSize()) {
            section->SetColumnIndex(column++);
            ++i;
        } else {
            m_sections.RemoveAt(i);
        }
    }
    while (column < columns.GetSize())
        m_sections.Add()->SetColumnIndex(column++);
}
