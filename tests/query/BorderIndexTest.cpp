// The extent buckets answer every extent that reaches a query, in order.

#include "query/BorderIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(BorderIndex, AnswersASortedSupersetOfTheExtentsThatReach)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-50000.0, 350000.0);
    std::uniform_real_distribution<double> length(0.0, 40000.0);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> extents;
    for (int i = 0; i < 300; ++i) {
        const double x = coordinate(random);
        const double y = coordinate(random);
        extents.emplace_back(AcGePoint3d(x, y, 0), AcGePoint3d(x + length(random), y + (i % 3 ? 0.0 : 300000.0), 0));
    }
    const double pad = 10000.0;
    CBorderIndex index;
    index.Build(extents, pad);
    for (int q = 0; q < 500; ++q) {
        const int axis = q % 2;
        const double low = coordinate(random) * 1.3 - 60000.0; // beyond the span too
        const double high = low + (q % 5 == 0 ? 0.0 : length(random));
        const std::vector<int> found = index.Near(axis, low, high);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        EXPECT_EQ(found.end(), std::adjacent_find(found.begin(), found.end()));
        for (int i = 0; i < static_cast<int>(extents.size()); ++i) {
            const bool reaches = extents[i].first[axis] - pad <= high && extents[i].second[axis] + pad >= low;
            if (reaches) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), i)) << "query " << q << " extent " << i;
            }
        }
    }
    index.Clear();
    EXPECT_TRUE(index.Near(0, 0, 1).empty());
}

} // namespace
