#include "arx/db/AcDbIdMapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair)
{
    if (pair.key().isNull())
        return Acad::eNullObjectId;
    const auto found = m_index.find(pair.key().stub());
    if (found != m_index.end()) {
        m_pairs[found->second] = pair;
        return Acad::eOk;
    }
    m_index.emplace(pair.key().stub(), m_pairs.size());
    m_pairs.push_back(pair);
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const
{
    const auto found = m_index.find(pair.key().stub());
    if (found == m_index.end())
        return false;
    pair = m_pairs[found->second];
    return true;
}
