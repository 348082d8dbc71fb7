#include "arx/db/detail/SharedResItems.h"

#include "arx/db/AcDb.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// The lists made last, searched for an equal one before a new one is kept.
constexpr std::size_t kRecent = 16;

} // namespace

SharedResItems::SharedResItems(ResItemList items)
{
    static std::array<std::shared_ptr<const Held>, kRecent> recent;
    static std::size_t next = 0;
    for (const std::shared_ptr<const Held>& held : recent) {
        if (held != nullptr && held->list == items) {
            m_held = held;
            return;
        }
    }
    auto made = std::make_shared<Held>();
    made->list = std::move(items);
    made->list.items().shrink_to_fit();
    const std::vector<ResItem>& all = made->list.items();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].code == AcDb::kDxfRegAppName)
            made->apps.push_back(static_cast<std::uint32_t>(i));
    }
    m_held = made;
    recent[next] = m_held;
    next = (next + 1) % kRecent;
}

const ResItemList& SharedResItems::list() const
{
    static const ResItemList none;
    return m_held != nullptr ? m_held->list : none;
}

const std::vector<std::uint32_t>& SharedResItems::appPlaces() const
{
    static const std::vector<std::uint32_t> none;
    return m_held != nullptr ? m_held->apps : none;
}
