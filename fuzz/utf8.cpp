// The platform's UTF-8 decoder against a reference that knows well-formed
// UTF-8 only by its definition: the shortest encoding of a scalar value.
// Every other byte reads as U+FFFD; a text that decodes without one encodes
// back to the same bytes.

#include "support/FuzzCheck.h"

#include "mfc/String.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The bytes at `at` read as a sequence of `length` bytes, whatever their
// marker bits say: the lead less its marker, then six bits per byte.
char32_t payload(std::string_view bytes, std::size_t at, std::size_t length)
{
    static constexpr std::uint32_t kMarker[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    std::uint32_t c = static_cast<unsigned char>(bytes[at]) - kMarker[length];
    for (std::size_t k = 1; k < length; ++k)
        c = c * 64 + (static_cast<unsigned char>(bytes[at + k]) - 0x80u);
    return c;
}

// The shortest encoding, by the platform's encoder, which the round trip
// below checks in turn.
std::string encoding(char32_t c) { return CString(std::wstring(1, static_cast<wchar_t>(c))).ToUtf8(); }

std::wstring referenceDecode(std::string_view bytes, bool& wellFormed)
{
    std::wstring out;
    wellFormed = true;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t taken = 0;
        for (std::size_t length = 1; length <= 4 && taken == 0 && at + length <= bytes.size(); ++length) {
            const char32_t c = payload(bytes, at, length);
            if (isScalar(c) && encoding(c) == bytes.substr(at, length)) {
                out += static_cast<wchar_t>(c);
                taken = length;
            }
        }
        if (taken == 0) {
            out += static_cast<wchar_t>(0xFFFD);
            wellFormed = false;
            taken = 1;
        }
        at += taken;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool wellFormed = false;
    const std::wstring expected = referenceDecode(bytes, wellFormed);
    const CString text = CString::FromUtf8(bytes);
    FuzzCheck(text.str() == expected, "the decoder reads what the reference reads", std::string(bytes));
    const std::string back = text.ToUtf8();
    FuzzCheck((back == bytes) == wellFormed, "exactly well-formed bytes encode back unchanged", std::string(bytes));
    FuzzCheck(CString::FromUtf8(back) == text, "a decoded text survives its own encoding", std::string(bytes));
    return 0;
}
