#pragma once
// Groups that many objects hold alike (the extended data of a grid's
// entities, the contents of their xrecords): an unchangeable packed copy
// shared by the holders of equal groups, found among the copies made last,
// with the names of its applications (1001 groups). The groups are packed
// into one block (each value only where it is set, narrow texts a byte a
// character) and decoded when read.

#include "arx/db/detail/ResItem.h"
#include "arx/db/detail/SharedName.h"

#include <cstddef>
#include <cstdint>

class SharedResItems {
public:
    SharedResItems() = default;
    // Holds the groups, sharing a recent equal copy when there is one.
    explicit SharedResItems(const ResItemList& items);
    SharedResItems(const SharedResItems& other);
    SharedResItems(SharedResItems&& other) noexcept;
    SharedResItems& operator=(SharedResItems other) noexcept;
    ~SharedResItems();

    // The groups; an empty list when none are held.
    ResItemList list() const;
    // A new chain of the groups (caller releases it); null when none are held.
    resbuf* toChain() const;
    // Reads the group at the place (0 for the first) into item and moves
    // the place past it; false after the last.
    bool next(std::size_t& place, ResItem& item) const;

    bool isEmpty() const { return m_packed == nullptr || m_packed->count == 0; }
    // Whether no groups were ever given (an empty list was).
    bool isNull() const { return m_packed == nullptr; }
    // The application names, in the order of their 1001 groups.
    std::size_t appCount() const { return m_packed != nullptr ? m_packed->apps : 0; }
    const CString& appName(std::size_t index) const;

private:
    struct Packed {
        std::uint32_t refs;
        std::uint32_t size;  // bytes of groups
        std::uint32_t count; // groups
        std::uint32_t apps;  // names after this header, then the groups
    };

    static Packed* pack(const ResItemList& items);
    static bool same(const Packed* a, const Packed* b);
    const SharedName* names() const;
    const unsigned char* groups() const;
    void release();

    Packed* m_packed = nullptr;
};
