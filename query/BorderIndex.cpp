#include "query/BorderIndex.h"

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

int CBorderIndex::Axis::BucketOf(double value) const
{
    const double at = std::floor((value - origin) / size);
    return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(buckets.size() - 1)));
}

void CBorderIndex::Build(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& extents, double pad)
{
    Clear();
    if (extents.empty())
        return;
    for (int a = 0; a < 2; ++a) {
        Axis& axis = m_axes[a];
        double low = extents.front().first[a];
        double high = extents.front().second[a];
        for (const auto& [min, max] : extents) {
            low = std::min(low, min[a]);
            high = std::max(high, max[a]);
        }
        axis.origin = low - pad;
        axis.size = std::max((high - low + 2.0 * pad) / kBuckets, 1.0);
        axis.buckets.assign(kBuckets, {});
        for (std::size_t i = 0; i < extents.size(); ++i) {
            const int first = axis.BucketOf(extents[i].first[a] - pad);
            const int last = axis.BucketOf(extents[i].second[a] + pad);
            for (int b = first; b <= last; ++b)
                axis.buckets[static_cast<std::size_t>(b)].push_back(static_cast<int>(i));
        }
    }
}

void CBorderIndex::Clear()
{
    for (Axis& axis : m_axes)
        axis = Axis();
    m_live.clear();
    m_cells = Cells();
    m_rounds.clear();
}

std::vector<int> CBorderIndex::Near(int axis, double low, double high) const
{
    const Axis& index = m_axes[axis];
    std::vector<int> found;
    if (index.buckets.empty())
        return found;
    // Values beyond the indexed span land in the end buckets, which hold
    // every extent that reaches that far.
    for (int b = index.BucketOf(low); b <= index.BucketOf(high); ++b) {
        const std::vector<int>& bucket = index.buckets[static_cast<std::size_t>(b)];
        found.insert(found.end(), bucket.begin(), bucket.end());
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void CBorderIndex::SetLive(std::vector<CGeBorder> borders)
{
    m_live.clear();
    m_live.resize(borders.size());
    for (std::size_t i = 0; i < borders.size(); ++i)
        Place(m_live[i], borders[i]);
    m_rounds.assign(m_live.size(), 0);
    m_round = 0;
    BuildCells();
}

void CBorderIndex::ReplaceLive(const std::vector<std::pair<int, CGeBorder>>& changes)
{
    for (const auto& [index, border] : changes)
        Place(m_live[static_cast<std::size_t>(index)], border);
    if (!changes.empty())
        BuildCells();
}

void CBorderIndex::Place(Live& live, const CGeBorder& border)
{
    live.border = border;
    live.curve.reset(border.CreateGeCurve2D());
    live.direction = AcGeVector3d();
    if (live.curve && live.curve->type() == AcGe::kLineSeg2d) {
        const AcGeVector2d d = static_cast<const AcGeLineSeg2d&>(*live.curve).direction();
        live.direction = AcGeVector3d(d.x, d.y, 0.0);
    }
}

int CBorderIndex::Cells::CellOf(int axis, double value) const
{
    const double at = std::floor((value - origin[axis]) / size[axis]);
    return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(count[axis] - 1)));
}

void CBorderIndex::BuildCells()
{
    m_cells = Cells();
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> boxes(m_live.size());
    bool any = false;
    AcGePoint3d low;
    AcGePoint3d high;
    for (std::size_t i = 0; i < m_live.size(); ++i) {
        if (!m_live[i].curve || !m_live[i].border.GetGeomExtents(boxes[i].first, boxes[i].second, kCellPad))
            continue;
        for (int a = 0; a < 2; ++a) {
            low[a] = any ? std::min(low[a], boxes[i].first[a]) : boxes[i].first[a];
            high[a] = any ? std::max(high[a], boxes[i].second[a]) : boxes[i].second[a];
        }
        any = true;
    }
    if (!any)
        return;
    const int side =
        std::clamp(static_cast<int>(std::ceil(2.0 * std::sqrt(static_cast<double>(m_live.size())))), 1, kMaxCells);
    for (int a = 0; a < 2; ++a) {
        m_cells.count[a] = side;
        m_cells.origin[a] = low[a];
        m_cells.size[a] = std::max((high[a] - low[a]) / side, 1.0);
    }
    const int columns = m_cells.count[0];
    std::vector<int> counts(static_cast<std::size_t>(columns * m_cells.count[1]) + 1, 0);
    auto each = [&](auto visit) {
        for (std::size_t i = 0; i < m_live.size(); ++i) {
            if (!m_live[i].curve)
                continue;
            for (int r = m_cells.CellOf(1, boxes[i].first.y); r <= m_cells.CellOf(1, boxes[i].second.y); ++r) {
                for (int c = m_cells.CellOf(0, boxes[i].first.x); c <= m_cells.CellOf(0, boxes[i].second.x); ++c)
                    visit(static_cast<std::size_t>(r * columns + c), static_cast<int>(i));
            }
        }
    };
    each([&](std::size_t cell, int) { ++counts[cell + 1]; });
    for (std::size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    m_cells.first = counts;
    m_cells.lines.resize(static_cast<std::size_t>(counts.back()));
    each([&](std::size_t cell, int line) { m_cells.lines[static_cast<std::size_t>(counts[cell]++)] = line; });
}

bool CBorderIndex::RayStep(const AcGePoint3d& from, int axis, int sign, int k, std::span<const int>& lines,
                           double& reach) const
{
    if (m_cells.first.empty())
        return false;
    const int start = m_cells.CellOf(axis, from[axis]);
    const int at = start + sign * k;
    const int count = m_cells.count[axis];
    if (at < 0 || at >= count)
        return false;
    const int across = m_cells.CellOf(1 - axis, from[1 - axis]);
    const int column = axis == 0 ? at : across;
    const int row = axis == 0 ? across : at;
    const auto cell = static_cast<std::size_t>(row * m_cells.count[0] + column);
    const int* base = m_cells.lines.data();
    lines = std::span<const int>(base + m_cells.first[cell], base + m_cells.first[cell + 1]);
    const double infinite = std::numeric_limits<double>::infinity();
    if (sign > 0)
        reach = at + 1 < count ? m_cells.origin[axis] + (at + 1) * m_cells.size[axis] : infinite;
    else
        reach = at > 0 ? m_cells.origin[axis] + at * m_cells.size[axis] : -infinite;
    return true;
}

void CBorderIndex::NewRound() const
{
    if (++m_round == 0) {
        std::fill(m_rounds.begin(), m_rounds.end(), 0u);
        m_round = 1;
    }
}

bool CBorderIndex::Visited(int index) const
{
    unsigned& round = m_rounds[static_cast<std::size_t>(index)];
    const bool seen = round == m_round;
    round = m_round;
    return seen;
}
