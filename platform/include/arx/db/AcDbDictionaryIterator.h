#pragma once
// Walks the entries of a dictionary, skipping erased objects.

#include "arx/db/AcDbObject.h"
#include "mfc/String.h"

#include <vector>

class AcDbDictionary;

class AcDbDictionaryIterator {
public:
    AcDbDictionaryIterator(const AcDbDictionary* dictionary, AcRx::DictIterType type);

    bool done() const { return m_index >= static_cast<int>(m_items.size()); }
    bool next();
    const wchar_t* name() const;
    AcDbObjectId objectId() const;

private:
    struct Item {
        CString key;
        AcDbObjectId id;
    };
    std::vector<Item> m_items;
    int m_index = 0;
};
