#include "grid/GePointIndex.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Tolerances keyed by cells: within this range, neither a coordinate over
// the cell nor a distance of the size of the cell over- or underflows.
constexpr double kSmallestCell = 1e-150;
constexpr double kLargestCell = 1e150;
// Keys are clamped to this; clamping keeps neighbouring values in
// neighbouring cells, so far-away points only crowd one cell.
constexpr double kKeyLimit = 4611686018427387904.0; // 2^62

// A little over the tolerance: isEqualTo's distance, rounded, may be up to
// half an ulp below the true one.
constexpr double kReachFactor = 1.0 + 1e-9;

double below(double v) { return std::nextafter(v, -std::numeric_limits<double>::infinity()); }

double above(double v) { return std::nextafter(v, std::numeric_limits<double>::infinity()); }

// Neighbouring cells spread over the table.
std::uint64_t mixed(long long x, long long y)
{
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9e3779b97f4a7c15ULL;
    h ^= static_cast<std::uint64_t>(y) + 0x632be59bd9b4e019ULL + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 29);
}

} // namespace

CGePointIndex::CGePointIndex(double tolerance) { Reset(tolerance); }

void CGePointIndex::Reset(double tolerance)
{
    m_dTolerance = tolerance;
    m_bOneCell = !(tolerance >= kSmallestCell && tolerance <= kLargestCell);
    m_nCount = 0;
    m_slots.clear();
    m_nCells = 0;
    m_next.clear();
}

std::size_t CGePointIndex::SlotOf(const Cell& cell) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(mixed(cell.x, cell.y)) & mask;
    while (m_slots[i].last >= 0 && !(m_slots[i].cell == cell))
        i = (i + 1) & mask;
    return i;
}

int CGePointIndex::LastInCell(const Cell& cell) const { return m_slots.empty() ? -1 : m_slots[SlotOf(cell)].last; }

void CGePointIndex::Grow()
{
    std::vector<Slot> old(m_slots.empty() ? 16 : 2 * m_slots.size(), Slot{Cell{0, 0}, -1});
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.last >= 0)
            m_slots[SlotOf(slot.cell)] = slot;
    }
}

void CGePointIndex::Add(const AcGePoint3d& point, int record)
{
    ++m_nCount;
    if (!m_bOneCell && !(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)))
        return;
    if (record >= static_cast<int>(m_next.size()))
        m_next.resize(static_cast<std::size_t>(record) + 1, -1);
    if (2 * (m_nCells + 1) > m_slots.size())
        Grow();
    const Cell cell = CellOf(point);
    Slot& slot = m_slots[SlotOf(cell)];
    if (slot.last < 0) {
        slot.cell = cell;
        ++m_nCells;
    }
    m_next[record] = slot.last;
    slot.last = record;
}

long long CGePointIndex::KeyOf(double value) const
{
    const double cell = std::floor(value / m_dTolerance);
    if (cell >= kKeyLimit)
        return static_cast<long long>(kKeyLimit);
    if (cell <= -kKeyLimit)
        return -static_cast<long long>(kKeyLimit);
    return static_cast<long long>(cell);
}

CGePointIndex::Cell CGePointIndex::CellOf(const AcGePoint3d& point) const
{
    if (m_bOneCell)
        return Cell{0, 0};
    return Cell{KeyOf(point.x), KeyOf(point.y)};
}

bool CGePointIndex::KeysNear(const AcGePoint3d& point, CellKeys& xs, CellKeys& ys) const
{
    if (m_bOneCell) {
        xs.keys[xs.count++] = 0;
        ys.keys[ys.count++] = 0;
        return true;
    }
    if (!(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)))
        return false;
    AxisKeysNear(point.x, xs);
    AxisKeysNear(point.y, ys);
    return true;
}

// Where the doubles are as coarse as the cell, only a few lie within reach
// of the value: their keys, when a short walk each way gets past the reach.
// (Such a walk stays within a factor of two of the value, where differences
// are exact; near zero the doubles are fine and the walk never gets past.)
bool CGePointIndex::FewValuesNear(double value, CellKeys& keys) const
{
    constexpr int kSteps = 4;
    const double reach = m_dTolerance * kReachFactor;
    // An ulp of at most a quarter of the reach: the walk would not get past.
    if (std::fabs(value) * 4.0 * DBL_EPSILON <= reach)
        return false;
    auto within = [value, reach](double v) { return std::fabs(v - value) <= reach; };
    double low = value;
    int steps = 0;
    for (; steps < kSteps && within(below(low)); ++steps)
        low = below(low);
    if (steps == kSteps)
        return false;
    double high = value;
    for (steps = 0; steps < kSteps && within(above(high)); ++steps)
        high = above(high);
    if (steps == kSteps)
        return false;
    for (double v = low; v <= high; v = above(v)) {
        const long long k = KeyOf(v);
        if (keys.count == 0 || keys.keys[keys.count - 1] != k)
            keys.keys[keys.count++] = k;
    }
    return true;
}

void CGePointIndex::AxisKeysNear(double value, CellKeys& keys) const
{
    if (FewValuesNear(value, keys))
        return;
    // Bounds rounded outward, so that every value within reach lies between
    // them; keys grow with the value, so its key lies between theirs.
    const double reach = m_dTolerance * kReachFactor;
    const double low = below(value - reach);
    const double high = above(value + reach);
    const long long first = KeyOf(low);
    const long long last = KeyOf(high);
    if (last - first < CellKeys::kMax) {
        for (long long k = first; k <= last; ++k)
            keys.keys[keys.count++] = k;
        return;
    }
    // Many keys between the bounds only where the doubles are coarse, so
    // that few values lie between them: take their keys.
    for (double v = low; v <= high; v = above(v)) {
        const long long k = KeyOf(v);
        if (keys.count > 0 && keys.keys[keys.count - 1] == k)
            continue;
        if (keys.count == CellKeys::kMax) {
            keys.everyCell = true;
            return;
        }
        keys.keys[keys.count++] = k;
    }
}
