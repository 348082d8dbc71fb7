#include "arx/db/AcDbIdMappingIter.h"

#include "arx/db/AcDbIdMapping.h"

AcDbIdMappingIter::AcDbIdMappingIter(const AcDbIdMapping& mapping) : m_mapping(mapping) {}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const
{
    if (done())
        return false;
    pair = m_mapping.m_pairs[m_next];
    return true;
}

bool AcDbIdMappingIter::next()
{
    if (done())
        return false;
    ++m_next;
    return !done();
}

bool AcDbIdMappingIter::done() const { return m_next >= m_mapping.m_pairs.size(); }
