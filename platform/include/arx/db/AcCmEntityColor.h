#pragma once
// A colour as the host keeps it: a method byte above 24 bits of RGB or of a
// colour index (ACI: 0 by block, 256 by layer, 1..255 a colour).

#include "arx/rx/AcadErrorStatus.h"
#include "arx/rx/Adesk.h"

class AcCmEntityColor {
public:
    enum Method : Adesk::UInt8 {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kByPen = 0xC4,
        kForeground = 0xC5,
        kLayerOff = 0xC6,
        kLayerFrozen = 0xC7,
        kNone = 0xC8,
    };
    enum ACIcolorMethod : Adesk::Int16 {
        kACIbyBlock = 0,
        kACIRed = 1,
        kACIYellow = 2,
        kACIGreen = 3,
        kACICyan = 4,
        kACIBlue = 5,
        kACIMagenta = 6,
        kACIforeground = 7,
        kACIbyLayer = 256,
    };

    AcCmEntityColor() = default;
    AcCmEntityColor(Method method) { setColorMethod(method); }
    AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) { setRGB(red, green, blue); }

    Method colorMethod() const { return static_cast<Method>(m_value >> 24); }
    Acad::ErrorStatus setColorMethod(Method method);

    // The colour index for the index methods (by layer 256, by block 0,
    // foreground 7), the nearest index for an RGB colour.
    Adesk::Int16 colorIndex() const;
    Acad::ErrorStatus setColorIndex(Adesk::Int16 index);
    Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
    Adesk::UInt8 red() const;
    Adesk::UInt8 green() const;
    Adesk::UInt8 blue() const;

    // The whole value, method byte included. A value without a method byte
    // (below 2^24) is read as a colour index when it is one (0..256).
    Adesk::UInt32 color() const { return m_value; }
    Acad::ErrorStatus setColor(Adesk::UInt32 value);

    bool isByLayer() const { return colorMethod() == kByLayer; }
    bool isByBlock() const { return colorMethod() == kByBlock; }
    bool isByColor() const { return colorMethod() == kByColor; }
    bool isByACI() const { return colorMethod() == kByACI; }
    bool isForeground() const { return colorMethod() == kForeground; }
    bool isNone() const { return colorMethod() == kNone; }

    bool operator==(const AcCmEntityColor& other) const { return m_value == other.m_value; }
    bool operator!=(const AcCmEntityColor& other) const { return m_value != other.m_value; }

    // The RGB of a colour index of the standard palette.
    static void rgbOfIndex(Adesk::Int16 index, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue);

private:
    Adesk::UInt32 m_value = static_cast<Adesk::UInt32>(kByLayer) << 24;
};
