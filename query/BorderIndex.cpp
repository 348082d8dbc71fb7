#include "query/BorderIndex.h"

#include <algorithm>
#include <cmath>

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
