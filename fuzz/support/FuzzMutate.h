#pragma once
// The custom mutators' shared part: half of the mutations are the fuzzer's
// own byte edits, half the structure-aware mutator's.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

template <class Mutator>
std::size_t FuzzMutateWith(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    if (seed % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    Mutator mutator(seed);
    const std::string out = mutator.mutate(std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t length = out.size() < maxSize ? out.size() : maxSize;
    std::memcpy(data, out.data(), length);
    return length;
}
