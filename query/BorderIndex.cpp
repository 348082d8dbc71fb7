/*
 * Narrows down which border lines a query by range, box or ray has to look at; the answers are
 * candidates chosen by extent, given as indices into the list that was handed in. Build files
 * fixed extents twice, in buckets per axis for Near and in a grid of cells for Within and Step.
 * SetLive and ReplaceLive keep a second set of lines with their curves, angles and boxes, and a
 * grid of their own. Build clears that second set too, so SetLive has to come after it. The const
 * queries share one array of visit marks.
 */
#include "query/BorderIndex.h"

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The order is a code: index / 2 is the axis and an odd index points to the negative side. MayMeet
// decodes it that way, and Place stores its angles by the same index.
const AcGeVector3d CBorderIndex::kRays[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

int CBorderIndex::Axis::BucketOf(double value) const
{
    // Clamped while still a double, so a far value cannot overflow the int. With origin 0 and size
    // 10, 25 falls in bucket 2 and -5 in bucket 0. There must be at least one bucket.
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
        // The minimum of 1.0 keeps BucketOf from dividing by zero when all extents coincide and
        // the pad is 0.
        axis.size = std::max((high - low + 2.0 * pad) / kBuckets, 1.0);
        axis.buckets.assign(kBuckets, {});
        for (std::size_t i = 0; i < extents.size(); ++i) {
            // A line goes into every bucket its padded extent touches, so a lookup needs no pad of
            // its own but can meet the line repeatedly.
            const int first = axis.BucketOf(extents[i].first[a] - pad);
            const int last = axis.BucketOf(extents[i].second[a] + pad);
            for (int b = first; b <= last; ++b)
                axis.buckets[static_cast<std::size_t>(b)].push_back(static_cast<int>(i));
        }
    }
    // Passed without the pad, since the cells add kCellPad themselves.
    m_cachedCells.Build(extents, std::vector<bool>(extents.size(), true));
    // The marks serve cached and live indices alike, so the array must fit the larger set and is
    // never shrunk here.
    if (m_rounds.size() < extents.size())
        m_rounds.assign(extents.size(), 0);
}

void CBorderIndex::Clear()
{
    for (Axis& axis : m_axes)
        axis = Axis();
    m_live.clear();
    m_cachedCells = Cells();
    m_liveCells = Cells();
    m_rounds.clear();
    m_round = 0;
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
    // A line spanning several buckets was collected once from each; sorting brings the copies
    // together for unique and returns the indices in ascending order.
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
    if (m_rounds.size() < m_live.size())
        m_rounds.assign(m_live.size(), 0);
    BuildLiveCells();
}

void CBorderIndex::ReplaceLive(const std::vector<std::pair<int, CGeBorder>>& changes)
{
    // Each index must lie within the list last given to SetLive. The grid is rebuilt once after
    // all changes, because it is packed and has no room to move a single line.
    for (const auto& [index, border] : changes)
        Place(m_live[static_cast<std::size_t>(index)], border);
    if (!changes.empty())
        BuildLiveCells();
}

void CBorderIndex::Place(Live& live, const CGeBorder& border)
{
    live.border = border;
    live.curve.reset(border.CreateGeCurve2D());
    live.direction = AcGeVector3d();
    // Only a straight segment gets a direction and angles. For other curves the direction is zero
    // and the angles are not written, so they must not be read.
    if (live.curve && live.curve->type() == AcGe::kLineSeg2d) {
        const AcGeVector2d d = static_cast<const AcGeLineSeg2d&>(*live.curve).direction();
        live.direction = AcGeVector3d(d.x, d.y, 0.0);
        for (std::size_t r = 0; r < live.angles.size(); ++r)
            live.angles[r] = live.direction.angleTo(kRays[r]);
    }
    // Without extents the box shrinks to the origin, so no box of an earlier border is left
    // behind.
    if (!border.GetGeomExtents(live.low, live.high, 0.0))
        live.low = live.high = AcGePoint3d();
}

int CBorderIndex::Cells::CellOf(int axis, double value) const
{
    const double at = std::floor((value - m_origin[axis]) / m_size[axis]);
    if (!(at > 0.0)) // NaN too
        return 0;
    // Values past the grid count as its edge cells: with origin 0, size 5 and 4 cells, 12 gives
    // cell 2 and 40 gives cell 3.
    return at >= m_count[axis] - 1 ? m_count[axis] - 1 : static_cast<int>(at);
}

void CBorderIndex::BuildLiveCells()
{
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> boxes(m_live.size());
    std::vector<bool> set(m_live.size(), false);
    // A line without a curve or extents is left out of the cells but keeps its place, so cell
    // entries remain valid indices into m_live.
    for (std::size_t i = 0; i < m_live.size(); ++i)
        set[i] = m_live[i].curve && m_live[i].border.GetGeomExtents(boxes[i].first, boxes[i].second, 0.0);
    m_liveCells.Build(boxes, set);
}

void CBorderIndex::Cells::Build(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& boxes,
                                const std::vector<bool>& set)
{
    *this = Cells();
    bool any = false;
    double low[2] = {0.0, 0.0};
    double high[2] = {0.0, 0.0};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!set[i])
            continue;
        for (int a = 0; a < 2; ++a) {
            low[a] = any ? std::min(low[a], boxes[i].first[a] - kCellPad) : boxes[i].first[a] - kCellPad;
            high[a] = any ? std::max(high[a], boxes[i].second[a] + kCellPad) : boxes[i].second[a] + kCellPad;
        }
        any = true;
    }
    // One sum checks all four bounds: an infinity survives it, and opposite infinities turn into
    // NaN, which is not finite either. The grid then stays empty, and Step and Within find
    // nothing.
    if (!any || !std::isfinite(low[0] + low[1] + high[0] + high[1]))
        return;
    // Gives about four cells per box before the cap: 25 boxes make a side of 10, so 100 cells.
    const int side =
        std::clamp(static_cast<int>(std::ceil(2.0 * std::sqrt(static_cast<double>(boxes.size())))), 1, kMaxCells);
    for (int a = 0; a < 2; ++a) {
        m_count[a] = side;
        m_origin[a] = low[a];
        m_size[a] = std::max((high[a] - low[a]) / side, 1.0);
    }
    const int columns = m_count[0];
    // The extra slot lets the count of a cell sit one place further on, so that the running sum
    // turns it into start positions.
    std::vector<int> counts(static_cast<std::size_t>(columns * m_count[1]) + 1, 0);
    // Both passes use this one visitor, so the places counted are exactly the places filled.
    auto each = [&](auto visit) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!set[i])
                continue;
            const AcGePoint3d& lo = boxes[i].first;
            const AcGePoint3d& hi = boxes[i].second;
            for (int r = CellOf(1, lo.y - kCellPad); r <= CellOf(1, hi.y + kCellPad); ++r) {
                for (int c = CellOf(0, lo.x - kCellPad); c <= CellOf(0, hi.x + kCellPad); ++c)
                    visit(static_cast<std::size_t>(r * columns + c), static_cast<int>(i));
            }
        }
    };
    each([&](std::size_t cell, int) { ++counts[cell + 1]; });
    // Cells with 2, 0 and 3 lines go from 0, 2, 0, 3 to 0, 2, 2, 5: each cell starts at its own
    // entry and ends at the next.
    for (std::size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    // Copied before the fill, which uses counts as write positions and moves them on.
    m_first = counts;
    m_lines.resize(static_cast<std::size_t>(counts.back()));
    each([&](std::size_t cell, int line) { m_lines[static_cast<std::size_t>(counts[cell]++)] = line; });
}

std::span<const int> CBorderIndex::Cells::At(int column, int row) const
{
    // Cells are stored row by row: with 10 columns, column 3 of row 2 is cell 23. An empty cell
    // gives an empty span.
    const auto cell = static_cast<std::size_t>(row * m_count[0] + column);
    const int* base = m_lines.data();
    return std::span<const int>(base + m_first[cell], base + m_first[cell + 1]);
}

bool CBorderIndex::Cells::Step(const AcGePoint3d& from, int axis, int sign, int k, std::span<const int>& lines,
                               double& reach) const
{
    if (Empty())
        return false;
    // Off the cells across the walk no line comes within the pad of it.
    const int side = 1 - axis;
    if (!(from[side] >= m_origin[side] && from[side] <= m_origin[side] + m_count[side] * m_size[side]))
        return false;
    // k counts cells from the starting one: from cell 4 with sign -1, k = 3 is cell 1 and k = 5
    // leaves the grid, which ends the walk.
    const int at = CellOf(axis, from[axis]) + sign * k;
    const int count = m_count[axis];
    if (at < 0 || at >= count)
        return false;
    const int across = CellOf(1 - axis, from[1 - axis]);
    lines = axis == 0 ? At(at, across) : At(across, at);
    const double infinite = std::numeric_limits<double>::infinity();
    // reach is the far edge of this cell in walking direction; a line met before it is listed in
    // this cell or an earlier one. With origin 0 and size 5, cell 2 gives 15 upward and 10
    // downward. The last cell has nothing behind it, hence infinity.
    if (sign > 0)
        reach = at + 1 < count ? m_origin[axis] + (at + 1) * m_size[axis] : infinite;
    else
        reach = at > 0 ? m_origin[axis] + at * m_size[axis] : -infinite;
    return true;
}

bool CBorderIndex::Step(Lines which, const AcGePoint3d& from, int axis, int sign, int k, std::span<const int>& lines,
                        double& reach) const
{
    return (which == Lines::kLive ? m_liveCells : m_cachedCells).Step(from, axis, sign, k, lines, reach);
}

std::vector<int> CBorderIndex::Within(const AcGePoint3d& low, const AcGePoint3d& high) const
{
    std::vector<int> found;
    if (m_cachedCells.Empty())
        return found;
    // Starts fresh marks, so a line lying in several cells is taken once; without it, lines found
    // by the previous query would be missing.
    NewRound();
    for (int r = m_cachedCells.CellOf(1, low.y); r <= m_cachedCells.CellOf(1, high.y); ++r) {
        for (int c = m_cachedCells.CellOf(0, low.x); c <= m_cachedCells.CellOf(0, high.x); ++c) {
            for (int line : m_cachedCells.At(c, r)) {
                if (!Visited(line))
                    found.push_back(line);
            }
        }
    }
    // Cells are visited row by row, so the indices arrive out of order.
    std::sort(found.begin(), found.end());
    return found;
}

bool CBorderIndex::MayMeet(int index, const AcGePoint3d& from, int ray) const
{
    const Live& live = m_live[static_cast<std::size_t>(index)];
    const int along = ray / 2;
    const int across = 1 - along;
    // The margin grows with the coordinates, since rounding does: 1.0e-6 near the origin, 0.5 at
    // 500000.
    const double size =
        std::max({1.0, std::fabs(live.low.x), std::fabs(live.low.y), std::fabs(live.high.x), std::fabs(live.high.y)});
    const double margin = 1.0e-6 * size;
    if (from[across] < live.low[across] - margin || from[across] > live.high[across] + margin)
        return false;
    // False rules the line out, true only means it may be hit. For a box from 10 to 20 along the
    // ray and a start at 25, the positive ray is rejected and the negative one kept.
    return ray % 2 == 0 ? live.high[along] >= from[along] - margin : live.low[along] <= from[along] + margin;
}

void CBorderIndex::NewRound() const
{
    // Raising the number makes all old marks stale without touching them. When it wraps to 0 the
    // marks are wiped, as old ones could match again, and 0 stays reserved for "not visited".
    if (++m_round == 0) {
        std::fill(m_rounds.begin(), m_rounds.end(), 0u);
        m_round = 1;
    }
}

bool CBorderIndex::Visited(int index) const
{
    // Tests and marks in one call, so asking twice in a round answers true the second time. A
    // round must have been started, and another NewRound, also the one in Within, ends it.
    unsigned& round = m_rounds[static_cast<std::size_t>(index)];
    const bool seen = round == m_round;
    round = m_round;
    return seen;
}
