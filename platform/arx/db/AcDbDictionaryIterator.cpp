#include "arx/db/AcDbDictionaryIterator.h"

#include "arx/db/AcDbDictionary.h"

#include <algorithm>
#include <numeric>

AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary* dictionary, AcRx::DictIterType type)
{
    if (dictionary == nullptr)
        return;
    for (const AcDbDictionary::Entry& entry : dictionary->entries()) {
        if (entry.pending != nullptr || !entry.id.isValid() || entry.id.isErased())
            continue;
        m_keys.push_back(entry.key);
        m_ids.push_back(entry.id);
    }
    if (type != AcRx::kDictSorted)
        return;
    std::vector<std::size_t> order(m_keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_keys[a].CompareNoCase(m_keys[b]) < 0;
    });
    std::vector<CString> keys;
    std::vector<AcDbObjectId> ids;
    for (std::size_t i : order) {
        keys.push_back(m_keys[i]);
        ids.push_back(m_ids[i]);
    }
    m_keys = std::move(keys);
    m_ids = std::move(ids);
}

bool AcDbDictionaryIterator::next()
{
    if (!done())
        ++m_index;
    return !done();
}

const wchar_t* AcDbDictionaryIterator::name() const
{
    return done() ? nullptr : m_keys[static_cast<std::size_t>(m_index)].GetString();
}

AcDbObjectId AcDbDictionaryIterator::objectId() const
{
    return done() ? AcDbObjectId() : m_ids[static_cast<std::size_t>(m_index)];
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode) const
{
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenObject(object, objectId(), mode);
}

bool AcDbDictionaryIterator::setPosition(AcDbObjectId id)
{
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == id) {
            m_index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
