#pragma once
// A structure-aware mutation of a DXF text: it edits code/value pairs, not
// bytes. Replaces a code or a value from the dictionary of the format,
// duplicates, deletes, swaps or inserts pairs and runs of pairs, or
// truncates; renames, copies or moves whole records, or points one at
// another's handle. A text without pairs is left as it is.

#include "support/FuzzRandom.h"

#include <string>
#include <utility>
#include <vector>

class DxfMutator {
public:
    explicit DxfMutator(unsigned seed) : m_random(seed) {}
    std::string mutate(const std::string& text);

private:
    using Pair = std::pair<std::string, std::string>;

    void mutateRecords(std::vector<Pair>& pairs);
    std::size_t below(std::size_t n) { return m_random.below(n); }

    FuzzRandom m_random;
};
