#pragma once
// A structure-aware mutation of a DXF text: it edits code/value pairs, not
// bytes. Replaces a code or a value from the dictionary of the format,
// duplicates, deletes, swaps or inserts pairs and runs of pairs, or
// truncates. A text without pairs is left as it is.

#include <cstddef>
#include <cstdint>
#include <string>

class DxfMutator {
public:
    explicit DxfMutator(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    std::string mutate(const std::string& text);

private:
    unsigned next();
    std::size_t below(std::size_t n) { return n == 0 ? 0 : next() % n; }

    std::uint64_t m_state;
};
