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

    // Step k (0 the cell of the start) of the ray from the point along the
    // axis (0 x, 1 y) in the sign's direction: the live lines of that cell,
    // and the coordinate along the axis short of which (beyond which, going
    // down) every crossing of the ray is by a line of steps 0 to k. False
    // past the last cell.
    bool RayStep(const AcGePoint3d& from, int axis, int sign, int k, std::span<const int>& lines, double& reach) const;
    // Starts a round of Visited; Visited answers true for an index already
    // met in the round.
    void NewRound() const;
    bool Visited(int index) const;

private:
    static constexpr int kBuckets = 256;
    static constexpr int kMaxCells = 256;
    // Ray crossings within the host's tolerance lie well inside this.
    static constexpr double kCellPad = 1.0;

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
    };
    struct Cells {
        int count[2] = {0, 0};
        double origin[2] = {0.0, 0.0};
        double size[2] = {1.0, 1.0};
        // Lines of cell (column, row) at first[row * columns + column] onwards.
        std::vector<int> first;
        std::vector<int> lines;
        int CellOf(int axis, double value) const;
    };

    static void Place(Live& live, const CGeBorder& border);
    void BuildCells();

    Axis m_axes[2];
    std::vector<Live> m_live;
    Cells m_cells;
    mutable std::vector<unsigned> m_rounds;
    mutable unsigned m_round = 0;
};
