#pragma once
// UTF-8 sequences by the standard's table of well-formed byte sequences: no
// overlong form, surrogate or code point beyond U+10FFFF.

#include <cstddef>
#include <string_view>

namespace Utf8Sequence {

// The length of the well-formed sequence that starts at `at`, 0 when the
// bytes there begin none.
std::size_t WellFormedLength(std::string_view bytes, std::size_t at);

// The code point of the well-formed sequence of `length` bytes at `at`.
char32_t Decode(std::string_view bytes, std::size_t at, std::size_t length);

// Decodes the bytes into `out` (room for bytes.size() characters): one
// character per well-formed sequence, U+FFFD for each byte that begins
// none. Answers the number of characters written.
std::size_t DecodeAll(std::string_view bytes, wchar_t* out);

} // namespace Utf8Sequence
