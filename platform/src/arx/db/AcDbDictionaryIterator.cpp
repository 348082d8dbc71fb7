#include "arx/db/AcDbDictionaryIterator.h"

#include "arx/db/AcDbDictionary.h"

#include <algorithm>

AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary* dictionary, AcRx::DictIterType type)
{
    if (dictionary == nullptr)
        return;
    for (const AcDbDictionary::Entry& entry : dictionary->entries()) {
        if (entry.pending != nullptr || !entry.id.isValid() || entry.id.isErased())
            continue;
        m_items.push_back({entry.key, entry.id});
    }
    if (type == AcRx::kDictSorted) {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const Item& a, const Item& b) { return a.key.CompareNoCase(b.key) < 0; });
    }
}

bool AcDbDictionaryIterator::next()
{
    if (!done())
        ++m_index;
    return !done();
}

const wchar_t* AcDbDictionaryIterator::name() const
{
    return done() ? nullptr : m_items[static_cast<std::size_t>(m_index)].key.GetString();
}

AcDbObjectId AcDbDictionaryIterator::objectId() const
{
    return done() ? AcDbObjectId() : m_items[static_cast<std::size_t>(m_index)].id;
}
