#include "virtualgrid/GridHeaderSections.h"

CGridHeaderSection::CGridHeaderSection() : m_sections(new CGridHeaderSections()) {}
CGridHeaderSection::~CGridHeaderSection() { delete m_sections; }
CGridHeaderSection* CGridHeaderSection::Add() { return m_sections->Add(); }
bool CGridHeaderSection::IsGroup() const { return m_sections->GetSize() > 0; }

CGridHeaderSection* CGridHeaderSections::GetSection(int index)
{
    if (index < 0 || (index >= GetSize() && !m_makeOnRequest))
        return nullptr;
    while (index >= GetSize())
        Add();
    return m_sections[static_cast<std::size_t>(index)].get();
}

CGridHeaderSection* CGridHeaderSections::Add()
{
    m_sections.push_back(std::make_unique<CGridHeaderSection>());
    return m_sections.back().get();
}

void CGridHeaderSections::RemoveAt(int index)
{
    if (index >= 0 && index < GetSize())
        m_sections.erase(m_sections.begin() + index);
}
