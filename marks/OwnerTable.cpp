#include "marks/OwnerTable.h"

#include <cstdint>

COwnerTable::COwnerTable(std::size_t count)
{
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    m_slots.assign(size, 0);
    m_mask = size - 1;
}

bool COwnerTable::Insert(Adesk::IntPtr number)
{
    if (number == 0) {
        const bool first = !m_hasZero;
        m_hasZero = true;
        return first;
    }
    const std::uint64_t mixed = static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ULL;
    for (std::size_t at = static_cast<std::size_t>(mixed >> 32) & m_mask;; at = (at + 1) & m_mask) {
        if (m_slots[at] == number)
            return false;
        if (m_slots[at] == 0) {
            m_slots[at] = number;
            return true;
        }
    }
}
