#include "arx/db/AcCmEntityColor.h"

#include <cstdlib>

namespace {

constexpr Adesk::UInt32 kMethodShift = 24;
constexpr Adesk::UInt32 kLowMask = 0x00FFFFFF;

Adesk::UInt32 withMethod(AcCmEntityColor::Method method, Adesk::UInt32 low)
{
    return (static_cast<Adesk::UInt32>(method) << kMethodShift) | (low & kLowMask);
}

bool isMethod(Adesk::UInt32 byte) { return byte >= AcCmEntityColor::kByLayer && byte <= AcCmEntityColor::kNone; }

// The colours 1..9 of the standard palette; 10..249 follow its hue wheel.
const Adesk::UInt8 kFirstColours[10][3] = {
    {0, 0, 0},   {255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192},
};

} // namespace

Acad::ErrorStatus AcCmEntityColor::setColorMethod(Method method)
{
    if (!isMethod(method))
        return Acad::eInvalidInput;
    switch (method) {
    case kByLayer:
        m_value = withMethod(method, kACIbyLayer);
        break;
    case kByBlock:
        m_value = withMethod(method, kACIbyBlock);
        break;
    case kForeground:
        m_value = withMethod(method, kACIforeground);
        break;
    default:
        m_value = withMethod(method, m_value);
        break;
    }
    return Acad::eOk;
}

Adesk::Int16 AcCmEntityColor::colorIndex() const
{
    switch (colorMethod()) {
    case kByLayer:
        return kACIbyLayer;
    case kByBlock:
        return kACIbyBlock;
    case kForeground:
        return kACIforeground;
    case kByACI:
    case kByPen:
    case kLayerOff:
    case kLayerFrozen:
        return static_cast<Adesk::Int16>(m_value & 0xFFFF);
    case kByColor: {
        Adesk::Int16 best = 7;
        long bestDistance = -1;
        for (Adesk::Int16 i = 1; i <= 9; ++i) {
            const long dr = static_cast<long>(red()) - kFirstColours[i][0];
            const long dg = static_cast<long>(green()) - kFirstColours[i][1];
            const long db = static_cast<long>(blue()) - kFirstColours[i][2];
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }
    case kNone:
        return 0;
    }
    return static_cast<Adesk::Int16>(m_value & 0xFFFF);
}

Acad::ErrorStatus AcCmEntityColor::setColorIndex(Adesk::Int16 index)
{
    if (index < 0 || index > 257)
        return Acad::eBadColorIndex;
    if (index == kACIbyLayer)
        return setColorMethod(kByLayer);
    if (index == kACIbyBlock)
        return setColorMethod(kByBlock);
    m_value = withMethod(kByACI, static_cast<Adesk::UInt32>(index));
    return Acad::eOk;
}

Acad::ErrorStatus AcCmEntityColor::setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b)
{
    m_value = withMethod(kByColor, (static_cast<Adesk::UInt32>(r) << 16) | (static_cast<Adesk::UInt32>(g) << 8) | b);
    return Acad::eOk;
}

Adesk::UInt8 AcCmEntityColor::red() const
{
    if (isByColor())
        return static_cast<Adesk::UInt8>((m_value >> 16) & 0xFF);
    Adesk::UInt8 r = 0, g = 0, b = 0;
    rgbOfIndex(colorIndex(), r, g, b);
    return r;
}

Adesk::UInt8 AcCmEntityColor::green() const
{
    if (isByColor())
        return static_cast<Adesk::UInt8>((m_value >> 8) & 0xFF);
    Adesk::UInt8 r = 0, g = 0, b = 0;
    rgbOfIndex(colorIndex(), r, g, b);
    return g;
}

Adesk::UInt8 AcCmEntityColor::blue() const
{
    if (isByColor())
        return static_cast<Adesk::UInt8>(m_value & 0xFF);
    Adesk::UInt8 r = 0, g = 0, b = 0;
    rgbOfIndex(colorIndex(), r, g, b);
    return b;
}

Acad::ErrorStatus AcCmEntityColor::setColor(Adesk::UInt32 value)
{
    const Adesk::UInt32 method = value >> kMethodShift;
    if (isMethod(method)) {
        m_value = value;
        return Acad::eOk;
    }
    // A bare colour index, as callers holding an index in an int pass it.
    if (method == 0 && value <= kACIbyLayer)
        return setColorIndex(static_cast<Adesk::Int16>(value));
    return Acad::eInvalidInput;
}

void AcCmEntityColor::rgbOfIndex(Adesk::Int16 index, Adesk::UInt8& r, Adesk::UInt8& g, Adesk::UInt8& b)
{
    if (index >= 0 && index <= 9) {
        r = kFirstColours[index][0];
        g = kFirstColours[index][1];
        b = kFirstColours[index][2];
        return;
    }
    if (index >= 250 && index <= 255) {
        const Adesk::UInt8 grey = static_cast<Adesk::UInt8>(51 + (index - 250) * 40);
        r = g = b = grey;
        return;
    }
    if (index < 10 || index > 249) {
        r = g = b = 255;
        return;
    }
    // Hue in steps of 15 degrees, then five shades of full or half saturation.
    const int hueStep = (index - 10) / 10;
    const int shade = (index - 10) % 10;
    const double levels[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double value = levels[shade / 2];
    const double saturation = shade % 2 == 0 ? 1.0 : 0.5;
    const double hue = hueStep * 15.0 / 60.0;
    const int sector = static_cast<int>(hue) % 6;
    const double f = hue - static_cast<int>(hue);
    const double p = value * (1.0 - saturation);
    const double q = value * (1.0 - saturation * f);
    const double t = value * (1.0 - saturation * (1.0 - f));
    double rgb[3] = {value, t, p};
    switch (sector) {
    case 1:
        rgb[0] = q;
        rgb[1] = value;
        rgb[2] = p;
        break;
    case 2:
        rgb[0] = p;
        rgb[1] = value;
        rgb[2] = t;
        break;
    case 3:
        rgb[0] = p;
        rgb[1] = q;
        rgb[2] = value;
        break;
    case 4:
        rgb[0] = t;
        rgb[1] = p;
        rgb[2] = value;
        break;
    case 5:
        rgb[0] = value;
        rgb[1] = p;
        rgb[2] = q;
        break;
    default:
        break;
    }
    r = static_cast<Adesk::UInt8>(rgb[0] * 255.0 + 0.5);
    g = static_cast<Adesk::UInt8>(rgb[1] * 255.0 + 0.5);
    b = static_cast<Adesk::UInt8>(rgb[2] * 255.0 + 0.5);
}
