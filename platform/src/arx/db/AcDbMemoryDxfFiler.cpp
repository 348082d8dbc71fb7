#include "arx/db/AcDbMemoryDxfFiler.h"

void AcDbMemoryDxfFiler::rewind()
{
    m_readPos = 0;
    resetFilerStatus();
}

Acad::ErrorStatus AcDbMemoryDxfFiler::readGroup(ResItem& item)
{
    if (m_readPos >= m_items.size())
        return Acad::eEndOfFile;
    item = m_items[m_readPos++];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDxfFiler::writeGroup(const ResItem& item, int precision)
{
    (void)precision;
    m_items.push_back(item);
    return Acad::eOk;
}
