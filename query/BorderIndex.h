#pragma once
// Buckets of the cached axis-line extents along x and along y, so that a
// search reads only the borders that may reach it. Answers are supersets:
// callers keep their exact tests, and the indices come ascending, in the
// order of the cache, so the tie rules of the searches hold.

#include "arx/ge/AcGePoint3d.h"

#include <vector>

class CBorderIndex {
public:
    // Every extent (min, max) widened by pad on both sides.
    void Build(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& extents, double pad);
    void Clear();
    // The indices of the extents whose widened range along the axis (0 x,
    // 1 y) may overlap [low, high].
    std::vector<int> Near(int axis, double low, double high) const;

private:
    static constexpr int kBuckets = 256;

    struct Axis {
        double origin = 0.0;
        double size = 1.0;
        std::vector<std::vector<int>> buckets;
        int BucketOf(double value) const;
    };

    Axis m_axes[2];
};
