#pragma once
// A 64-bit object handle, unique within one database and written as
// upper-case hexadecimal.

#include "arx/rx/Adesk.h"
#include "mfc/String.h"

class AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(Adesk::UInt64 value) : m_value(value) {}
    AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high) : m_value((static_cast<Adesk::UInt64>(high) << 32) | low) {}
    // Parses hexadecimal text; anything else gives the null handle.
    explicit AcDbHandle(const wchar_t* hexText);

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(m_value); }
    Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(m_value >> 32); }
    Adesk::UInt64 value() const { return m_value; }
    operator Adesk::UInt64() const { return m_value; }

    AcDbHandle& increment()
    {
        ++m_value;
        return *this;
    }
    AcDbHandle& operator++() { return increment(); }
    AcDbHandle operator++(int)
    {
        AcDbHandle old = *this;
        ++m_value;
        return old;
    }

    CString asText() const;

    bool operator==(const AcDbHandle& other) const { return m_value == other.m_value; }
    bool operator!=(const AcDbHandle& other) const { return m_value != other.m_value; }
    bool operator<(const AcDbHandle& other) const { return m_value < other.m_value; }
    bool operator>(const AcDbHandle& other) const { return m_value > other.m_value; }

private:
    Adesk::UInt64 m_value = 0;
};
