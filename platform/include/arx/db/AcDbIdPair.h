#pragma once
// One entry of a clone's id mapping: the source object (key), its clone or
// the destination object it maps to (value), and how it got there.

#include "arx/db/AcDbObjectId.h"

class AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = true)
        : m_key(key),
          m_value(value),
          m_cloned(isCloned),
          m_primary(isPrimary),
          m_ownerXlated(isOwnerXlated)
    {
    }

    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    // Whether value is a clone made by this operation (not a record that
    // the destination had already).
    bool isCloned() const { return m_cloned; }
    // Whether the object was one of those asked for (not cloned because one
    // of them owns or refers to it).
    bool isPrimary() const { return m_primary; }
    bool isOwnerXlated() const { return m_ownerXlated; }

    void setKey(AcDbObjectId key) { m_key = key; }
    void setValue(AcDbObjectId value) { m_value = value; }
    void setIsCloned(bool isCloned) { m_cloned = isCloned; }
    void setIsPrimary(bool isPrimary) { m_primary = isPrimary; }
    void setIsOwnerXlated(bool isOwnerXlated) { m_ownerXlated = isOwnerXlated; }

private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_cloned = false;
    bool m_primary = false;
    bool m_ownerXlated = true;
};
