#pragma once
// A structure-aware mutation of a grid definition text: it edits the rows
// and attribute values of the outer row document or of a page document
// nested in one of its cells (decoded, edited, encoded again). Values come
// from a list that holds out-of-range numbers such as "1e39".

#include "support/FuzzRandom.h"

#include <string>

class AxisMutator {
public:
    explicit AxisMutator(unsigned seed) : m_random(seed) {}
    std::string mutate(const std::string& text);

private:
    std::size_t below(std::size_t n) { return m_random.below(n); }
    std::string mutateDocument(const std::string& doc, int depth);
    std::string editRows(const std::string& doc);

    FuzzRandom m_random;
};
