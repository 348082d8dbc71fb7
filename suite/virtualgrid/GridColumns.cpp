#include "virtualgrid/GridColumns.h"

CGridColumn* CGridColumns::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_columns[static_cast<std::size_t>(index)].get() : nullptr;
}

CGridColumn* CGridColumns::Add(const CString& caption, int width, int alignment)
{
    m_columns.push_back(std::make_unique<CGridColumn>(caption, width, alignment));
    return m_columns.back().get();
}

void CGridColumns::RemoveAt(int index)
{
    if (index >= 0 && index < GetSize())
        m_columns.erase(m_columns.begin() + index);
}
