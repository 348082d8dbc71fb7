#include "mfc/Utf8Sequence.h"

namespace Utf8Sequence {

std::size_t WellFormedLength(std::string_view bytes, std::size_t at)
{
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() - at < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if (next < 0x80 || next > 0xBF)
            return 0;
    }
    return length;
}

char32_t Decode(std::string_view bytes, std::size_t at, std::size_t length)
{
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(bytes[at]) & kLeadMask[length];
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(bytes[at + k]) & 0x3F);
    return c;
}

std::size_t DecodeAll(std::string_view bytes, wchar_t* out)
{
    std::size_t written = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out[written++] = static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        const std::size_t length = WellFormedLength(bytes, i);
        if (length == 0) {
            out[written++] = static_cast<wchar_t>(0xFFFD);
            ++i;
            continue;
        }
        out[written++] = static_cast<wchar_t>(Decode(bytes, i, length));
        i += length;
    }
    return written;
}

} // namespace Utf8Sequence
