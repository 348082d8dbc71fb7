#pragma once
// Buckets of the cached axis-line extents along x and along y, so that a
// search reads only the borders that may reach it. Answers are supersets:
// callers keep their exact tests, and the indices come ascending, in the
// order of the cache, so the tie rules of the searches hold.
//
// Beside them it keeps the live lines: each line's border as its entity is
// now, with its curve and whether it runs along x or y, and a grid of cells
// over their extents that gives an axis-parallel ray its candidates cell by
// cell, nearest first. A live line is replaced when its entity changes.

#include "cadbase/GeBorder.h"

#include "arx/ge/AcGeCurve2d.h"
#include "arx/ge/AcGePoint3d.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CBorderIndex {
public:
    // Every extent (min, max) widened by pad on both sides.
    void Build(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& extents, double pad);
    void Clear();
    // The indices of the extents whose widened range along the axis (0 x,
    // 1 y) may overlap [low, high].
    std::vector<int> Near(int axis, double low, double high) const;

    // The live lines, in cache order; a null border stands for a line whose
    // entity yields none.
    void SetLive(std::vector<CGeBorder> borders);
    // New borders of live lines, by index.
    void ReplaceLive(const std::vector<std::pair<int, CGeBorder>>& changes);
    int LiveCount() const { return static_cast<int>(m_live.size()); }
    const CGeBorder& LiveBorder(int index) const { return m_live[static_cast<std::size_t>(index)].border; }
    // Null when the border makes no curve.
    const AcGeCurve2d* LiveCurve(int index) const { return m_live[static_cast<std::size_t>(index)].curve.get(); }
    // The segment's direction as the ray cast compares it with a ray's.
    AcGeVector3d LiveDirection(int index) const { return m_live[static_cast<std::size_t>(index)].direction; }
    // The unsigned angle of that direction to the axis ray (0 +x, 1 -x, 2 +y,
    // 3 -y), as AcGeVector3d::angleTo gives it.
    double LiveAngle(int index, int ray) const
    {
        return m_live[static_cast<std::size_t>(index)].angles[static_cast<std::size_t>(ray)];
    }
    static const AcGeVector3d kRays[4];
    // False when the axis ray from the point surely misses the live line:
    // its extents lie more than a millionth of their size off the ray.
    bool MayMeet(int index, const AcGePoint3d& from, int ray) const;

    // Which lines a cell walk reads: the cached extents or the live lines.
    enum class Lines { kCached, kLive };
    // Step k (0 the cell of the start) of the walk from the point along the
    // axis (0 x, 1 y) in the sign's direction: the lines of that cell, and
    // the coordinate along the axis short of which (beyond which, going
    // down) every point of a line that the walk has not met lies more than
    // the cells' pad beyond. False past the last cell, and at once when the
    // point lies off the cells across the axis, which no line reaches.
    bool Step(Lines which, const AcGePoint3d& from, int axis, int sign, int k, std::span<const int>& lines,
              double& reach) const;
    // The cached extents that may lie within the cells' pad of the box,
    // ascending and each once.
    std::vector<int> Within(const AcGePoint3d& low, const AcGePoint3d& high) const;
    // How far beyond its extents a line is filed in the cells.
    static constexpr double kCellPad = 2.0;

    // Starts a round of Visited; Visited answers true for an index already
    // met in the round. Rounds of cached and of live lines share the marks.
    void NewRound() const;
    bool Visited(int index) const;

private:
    static constexpr int kBuckets = 256;
    static constexpr int kMaxCells = 256;

    struct Axis {
        double origin = 0.0;
        double size = 1.0;
        std::vector<std::vector<int>> buckets;
        int BucketOf(double value) const;
    };
    struct Live {
        CGeBorder border;
        std::unique_ptr<AcGeCurve2d> curve;
        AcGeVector3d direction;
        std::array<double, 4> angles{};
        AcGePoint3d low;
        AcGePoint3d high;
    };
    class Cells {
    public:
        // Files every box that is set (first of the pair true) in the cells
        // it meets, widened by the pad.
        void Build(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& boxes, const std::vector<bool>& set);
        bool Step(const AcGePoint3d& from, int axis, int sign, int k, std::span<const int>& lines, double& reach) const;
        std::span<const int> At(int column, int row) const;
        int CellOf(int axis, double value) const;
        bool Empty() const { return m_first.empty(); }

    private:
        int m_count[2] = {0, 0};
        double m_origin[2] = {0.0, 0.0};
        double m_size[2] = {1.0, 1.0};
        // Lines of cell (column, row) from m_first[row * columns + column] on.
        std::vector<int> m_first;
        std::vector<int> m_lines;
    };

    static void Place(Live& live, const CGeBorder& border);
    void BuildLiveCells();

    Axis m_axes[2];
    std::vector<Live> m_live;
    Cells m_cachedCells;
    Cells m_liveCells;
    mutable std::vector<unsigned> m_rounds;
    mutable unsigned m_round = 0;
};
