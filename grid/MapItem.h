#pragma once
// A key and its value, the item of the module's small ordered lists.

template <class KEY, class VALUE>
class CMapItem {
public:
    CMapItem() : m_key(), m_value() {}
    CMapItem(const KEY& key, const VALUE& value) : m_key(key), m_value(value) {}

    KEY m_key;
    VALUE m_value;
};
