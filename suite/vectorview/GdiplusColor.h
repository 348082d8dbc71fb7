#pragma once
// The GDI+ colour value the vector view takes: 0xAARRGGBB.

#include "win/WinTypes.h"

namespace Gdiplus {

using ARGB = DWORD;

class Color {
public:
    Color() = default;
    explicit Color(ARGB argb) : m_argb(argb) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b)
        : m_argb(static_cast<ARGB>(a) << 24 | static_cast<ARGB>(r) << 16 | static_cast<ARGB>(g) << 8 | b)
    {
    }

    ARGB GetValue() const { return m_argb; }
    BYTE GetA() const { return static_cast<BYTE>(m_argb >> 24); }
    BYTE GetR() const { return static_cast<BYTE>(m_argb >> 16); }
    BYTE GetG() const { return static_cast<BYTE>(m_argb >> 8); }
    BYTE GetB() const { return static_cast<BYTE>(m_argb); }
    bool operator==(const Color& other) const { return m_argb == other.m_argb; }

private:
    ARGB m_argb = 0xFF000000u;
};

} // namespace Gdiplus
