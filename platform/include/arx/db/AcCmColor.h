#pragma once
// The host's colour value object (by layer after construction).

#include "arx/db/AcCmEntityColor.h"

class AcCmColor {
public:
    AcCmColor() = default;
    AcCmColor(const AcCmEntityColor& color) : m_color(color) {}

    AcCmEntityColor::Method colorMethod() const { return m_color.colorMethod(); }
    Acad::ErrorStatus setColorMethod(AcCmEntityColor::Method method) { return m_color.setColorMethod(method); }
    Adesk::UInt16 colorIndex() const { return static_cast<Adesk::UInt16>(m_color.colorIndex()); }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index)
    {
        return m_color.setColorIndex(static_cast<Adesk::Int16>(index));
    }
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
    {
        return m_color.setRGB(red, green, blue);
    }
    Adesk::UInt8 red() const { return m_color.red(); }
    Adesk::UInt8 green() const { return m_color.green(); }
    Adesk::UInt8 blue() const { return m_color.blue(); }
    Adesk::UInt32 color() const { return m_color.color(); }
    Acad::ErrorStatus setColor(Adesk::UInt32 value) { return m_color.setColor(value); }

    bool isByLayer() const { return m_color.isByLayer(); }
    bool isByBlock() const { return m_color.isByBlock(); }
    bool isByColor() const { return m_color.isByColor(); }
    bool isByACI() const { return m_color.isByACI(); }
    bool isForeground() const { return m_color.isForeground(); }
    bool isNone() const { return m_color.isNone(); }
    void setByBlock() { m_color.setColorMethod(AcCmEntityColor::kByBlock); }

    const AcCmEntityColor& entityColor() const { return m_color; }

    bool operator==(const AcCmColor& other) const { return m_color == other.m_color; }
    bool operator!=(const AcCmColor& other) const { return m_color != other.m_color; }

private:
    AcCmEntityColor m_color;
};
