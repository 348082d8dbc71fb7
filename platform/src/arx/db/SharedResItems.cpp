#include "arx/db/detail/SharedResItems.h"

#include "arx/db/AcDb.h"

#include <array>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

// The copies made last, searched for an equal one before a new one is kept.
constexpr std::size_t kRecent = 16;

// Which values of a group are set; the others are their defaults.
enum : unsigned char {
    kHasText = 1,
    kHasReal = 2,
    kHasPoint = 4,
    kHasInteger = 8,
    kHasId = 16,
    kHasBytes = 32,
};

// A text's length with this bit: its characters are a byte each.
constexpr std::uint32_t kNarrow = 0x80000000u;

bool isZero(double value)
{
    const double zero = 0.0;
    return std::memcmp(&value, &zero, sizeof value) == 0;
}

bool isNarrow(const std::wstring& text)
{
    for (const wchar_t ch : text) {
        if (static_cast<std::uint32_t>(ch) > 0xFF)
            return false;
    }
    return true;
}

class Writer {
public:
    template <class T>
    void value(const T& v)
    {
        const auto* raw = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), raw, raw + sizeof v);
    }
    void text(const std::wstring& text)
    {
        const bool narrow = isNarrow(text);
        value(static_cast<std::uint32_t>(text.size()) | (narrow ? kNarrow : 0u));
        for (const wchar_t ch : text) {
            if (narrow)
                bytes.push_back(static_cast<unsigned char>(ch));
            else
                value(ch);
        }
    }
    void item(const ResItem& item)
    {
        const unsigned char has =
            (item.text.IsEmpty() ? 0 : kHasText) | (isZero(item.real) ? 0 : kHasReal) |
            (isZero(item.point.x) && isZero(item.point.y) && isZero(item.point.z) ? 0 : kHasPoint) |
            (item.integer == 0 ? 0 : kHasInteger) | (item.id.isNull() ? 0 : kHasId) |
            (item.bytes.empty() ? 0 : kHasBytes);
        value(static_cast<std::int32_t>(item.code));
        bytes.push_back(has);
        if (has & kHasText)
            text(item.text.str());
        if (has & kHasReal)
            value(item.real);
        if (has & kHasPoint) {
            value(item.point.x);
            value(item.point.y);
            value(item.point.z);
        }
        if (has & kHasInteger)
            value(item.integer);
        if (has & kHasId)
            value(item.id);
        if (has & kHasBytes) {
            value(static_cast<std::uint32_t>(item.bytes.size()));
            bytes.insert(bytes.end(), item.bytes.begin(), item.bytes.end());
        }
    }

    std::vector<unsigned char> bytes;
};

class Reader {
public:
    explicit Reader(const unsigned char* at) : m_at(at) {}
    template <class T>
    T value()
    {
        T v;
        std::memcpy(&v, m_at, sizeof v);
        m_at += sizeof v;
        return v;
    }
    void text(CString& text)
    {
        const auto length = value<std::uint32_t>();
        const std::size_t count = length & ~kNarrow;
        std::wstring chars(count, L'\0');
        if ((length & kNarrow) != 0) {
            for (std::size_t i = 0; i < count; ++i)
                chars[i] = static_cast<wchar_t>(m_at[i]);
            m_at += count;
        } else {
            std::memcpy(chars.data(), m_at, count * sizeof(wchar_t));
            m_at += count * sizeof(wchar_t);
        }
        text = CString(std::move(chars));
    }
    void item(ResItem& item)
    {
        item.code = value<std::int32_t>();
        const unsigned char has = *m_at++;
        if (has & kHasText)
            text(item.text);
        else
            item.text.Empty();
        item.real = (has & kHasReal) ? value<double>() : 0.0;
        if (has & kHasPoint) {
            const auto x = value<double>();
            const auto y = value<double>();
            item.point.set(x, y, value<double>());
        } else {
            item.point.set(0.0, 0.0, 0.0);
        }
        item.integer = (has & kHasInteger) ? value<std::int64_t>() : 0;
        item.id = (has & kHasId) ? value<AcDbObjectId>() : AcDbObjectId();
        item.bytes.clear();
        if (has & kHasBytes) {
            const auto length = value<std::uint32_t>();
            item.bytes.assign(m_at, m_at + length);
            m_at += length;
        }
    }
    const unsigned char* at() const { return m_at; }

private:
    const unsigned char* m_at;
};

} // namespace

SharedResItems::Packed* SharedResItems::pack(const ResItemList& items)
{
    Writer writer;
    std::vector<SharedName> apps;
    for (const ResItem& item : items.items()) {
        writer.item(item);
        if (item.code == AcDb::kDxfRegAppName)
            apps.emplace_back(item.text);
    }
    const std::size_t namesSize = apps.size() * sizeof(SharedName);
    void* block = ::operator new(sizeof(Packed) + namesSize + writer.bytes.size());
    auto* packed =
        new (block) Packed{1, static_cast<std::uint32_t>(writer.bytes.size()),
                           static_cast<std::uint32_t>(items.items().size()), static_cast<std::uint32_t>(apps.size())};
    auto* names = reinterpret_cast<unsigned char*>(packed + 1);
    if (namesSize > 0)
        std::memcpy(names, apps.data(), namesSize);
    if (!writer.bytes.empty())
        std::memcpy(names + namesSize, writer.bytes.data(), writer.bytes.size());
    return packed;
}

// Equal in every value bit for bit (0.0 and -0.0 are not shared).
bool SharedResItems::same(const Packed* a, const Packed* b)
{
    return a->size == b->size && a->count == b->count && a->apps == b->apps &&
           std::memcmp(a + 1, b + 1, a->apps * sizeof(SharedName) + a->size) == 0;
}

SharedResItems::SharedResItems(const ResItemList& items)
{
    static std::array<SharedResItems, kRecent> recent;
    static std::size_t next = 0;
    Packed* made = pack(items);
    for (const SharedResItems& held : recent) {
        if (held.m_packed != nullptr && same(held.m_packed, made)) {
            ::operator delete(made);
            m_packed = held.m_packed;
            ++m_packed->refs;
            return;
        }
    }
    m_packed = made;
    recent[next] = *this;
    next = (next + 1) % kRecent;
}

SharedResItems::SharedResItems(const SharedResItems& other) : m_packed(other.m_packed)
{
    if (m_packed != nullptr)
        ++m_packed->refs;
}

SharedResItems::SharedResItems(SharedResItems&& other) noexcept : m_packed(std::exchange(other.m_packed, nullptr)) {}

SharedResItems& SharedResItems::operator=(SharedResItems other) noexcept
{
    std::swap(m_packed, other.m_packed);
    return *this;
}

SharedResItems::~SharedResItems() { release(); }

void SharedResItems::release()
{
    if (m_packed != nullptr && --m_packed->refs == 0)
        ::operator delete(m_packed);
    m_packed = nullptr;
}

const SharedName* SharedResItems::names() const { return reinterpret_cast<const SharedName*>(m_packed + 1); }

const unsigned char* SharedResItems::groups() const
{
    return reinterpret_cast<const unsigned char*>(m_packed + 1) + m_packed->apps * sizeof(SharedName);
}

bool SharedResItems::next(std::size_t& place, ResItem& item) const
{
    if (m_packed == nullptr || place >= m_packed->size)
        return false;
    Reader reader(groups() + place);
    reader.item(item);
    place = static_cast<std::size_t>(reader.at() - groups());
    return true;
}

ResItemList SharedResItems::list() const
{
    ResItemList items;
    if (m_packed == nullptr)
        return items;
    items.items().reserve(m_packed->count);
    ResItem item;
    for (std::size_t place = 0; next(place, item);)
        items.append(item);
    return items;
}

resbuf* SharedResItems::toChain() const
{
    resbuf* head = nullptr;
    resbuf** tail = &head;
    ResItem item;
    for (std::size_t place = 0; next(place, item);) {
        resbuf* rb = item.toResbuf();
        if (rb == nullptr)
            continue;
        *tail = rb;
        tail = &rb->rbnext;
    }
    return head;
}

const CString& SharedResItems::appName(std::size_t index) const
{
    static const CString none;
    return index < appCount() ? names()[index].str() : none;
}
