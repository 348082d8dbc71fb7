#include "arx/db/detail/SharedResItems.h"

#include "arx/db/AcDb.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

// The lists made last, searched for an equal one before a new one is kept.
constexpr std::size_t kRecent = 16;

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Equal groups, the reals equal bit for bit (0.0 and -0.0 are not shared).
bool same(const ResItemList& a, const ResItemList& b)
{
    if (!(a == b))
        return false;
    for (std::size_t i = 0; i < a.items().size(); ++i) {
        const ResItem& x = a.items()[i];
        const ResItem& y = b.items()[i];
        if (!sameBits(x.real, y.real) || !sameBits(x.point.x, y.point.x) || !sameBits(x.point.y, y.point.y) ||
            !sameBits(x.point.z, y.point.z))
            return false;
    }
    return true;
}

} // namespace

SharedResItems::SharedResItems(ResItemList items)
{
    static std::array<std::shared_ptr<const Held>, kRecent> recent;
    static std::size_t next = 0;
    for (const std::shared_ptr<const Held>& held : recent) {
        if (held != nullptr && same(held->list, items)) {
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
