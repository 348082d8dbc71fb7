#pragma once
// Groups that many objects hold alike (the extended data of a grid's
// entities, the contents of their xrecords): an unchangeable list shared by
// the holders of equal groups, found among the lists made last, with the
// places of its application names (1001 groups).

#include "arx/db/detail/ResItem.h"

#include <cstdint>
#include <memory>
#include <vector>

class SharedResItems {
public:
    SharedResItems() = default;
    // Holds the groups, sharing a recent equal list when there is one.
    explicit SharedResItems(ResItemList items);

    // The groups; an empty list when none are held.
    const ResItemList& list() const;
    const std::vector<ResItem>& items() const { return list().items(); }
    bool isEmpty() const { return m_held == nullptr || m_held->list.isEmpty(); }
    // Whether no groups were ever given (an empty list was).
    bool isNull() const { return m_held == nullptr; }
    // Where the application names stand in items().
    const std::vector<std::uint32_t>& appPlaces() const;

private:
    struct Held {
        ResItemList list;
        std::vector<std::uint32_t> apps;
    };

    std::shared_ptr<const Held> m_held;
};
