#pragma once
// The structure-aware mutators' source of choices: a small generator seeded
// by the fuzzer, so that a mutation repeats with its seed.

#include <cstddef>
#include <cstdint>

class FuzzRandom {
public:
    explicit FuzzRandom(unsigned seed) : m_state(seed * 2654435761u + 1) {}

    // A number in [0, n); 0 when n is 0.
    std::size_t below(std::size_t n)
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return n == 0 ? 0 : static_cast<std::size_t>(m_state >> 33) % n;
    }

private:
    std::uint64_t m_state;
};
