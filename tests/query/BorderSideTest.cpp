// The side test from segment data answers as the border's own tests do,
// on, beside and beyond segments of several slopes, to the last bit.

#include "query/BorderSide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Segment {
    const char* name;
    AcGePoint3d begin;
    AcGePoint3d end;
};

// Points on the segment, at the on-line distance 1.0 from it and on its
// extension beyond the ends, each nudged by one ulp and by 1e-9 of its size.
std::vector<AcGePoint3d> Probes(const Segment& s)
{
    const AcGeVector3d along = s.end - s.begin;
    const AcGeVector3d unit = along.normal();
    const AcGeVector3d left(-unit.y, unit.x, 0.0);
    std::vector<AcGePoint3d> bases;
    for (double t : {-0.5, -1.0e-9, 0.0, 0.3, 0.5, 1.0, 1.0 + 1.0e-9, 1.5}) {
        const AcGePoint3d at = s.begin + along * t;
        for (double off : {0.0, 1.0, -1.0, 1.0e-6, 2.0, 1000.0})
            bases.push_back(at + left * off);
    }
    for (const AcGePoint3d& end : {s.begin, s.end}) {
        const AcGeVector3d out = end == s.begin ? -unit : unit;
        bases.push_back(end + out * 1.0);
        bases.push_back(end + (out + left).normal() * 1.0);
    }
    std::vector<AcGePoint3d> probes;
    for (const AcGePoint3d& p : bases) {
        probes.push_back(p);
        for (int axis = 0; axis < 2; ++axis) {
            for (double sign : {1.0, -1.0}) {
                AcGePoint3d q = p;
                q[axis] = std::nextafter(p[axis], sign * INFINITY);
                probes.push_back(q);
                AcGePoint3d r = p;
                r[axis] = p[axis] + sign * 1.0e-9 * std::max(std::fabs(p[axis]), 1.0);
                probes.push_back(r);
            }
        }
    }
    return probes;
}

TEST(BorderSide, AgreesWithTheExactTestOnAndNearSegmentsOfSeveralSlopes)
{
    const Segment segments[] = {
        {"horizontal", {0, 0, 0}, {30000, 0, 0}},
        {"vertical", {4500, -3000, 0}, {4500, 90000, 0}},
        {"reversed", {30000, 6000, 0}, {0, 6000, 0}},
        {"diagonal", {0, 0, 0}, {21000, 21000, 0}},
        {"shallow", {-15000, 300, 0}, {45000, 301.5, 0}},
        {"steep", {1000, 0, 0}, {1000.25, 60000, 0}},
        {"turned far out", {2.5e6, 1.75e6, 0}, {2.5e6 + 8660.254, 1.75e6 + 5000, 0}},
        {"short", {10, 10, 0}, {10.5, 11.5, 0}},
    };
    for (const Segment& s : segments) {
        const CGeBorder border(s.begin, s.end);
        const CBorderSide side(&border);
        int index = 0;
        for (const AcGePoint3d& p : Probes(s)) {
            EXPECT_EQ(side.ExactSideOf(p), side.SideOf(p))
                << s.name << " probe " << index << " at (" << p.x << ", " << p.y << ")";
            ++index;
        }
    }
}

TEST(BorderSide, ArcsAndDegenerateBordersTakeTheExactTest)
{
    const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 1.0);
    const CGeBorder point(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0));
    for (const CGeBorder* border : {&arc, &point}) {
        const CBorderSide side(border);
        for (const AcGePoint3d& p : {AcGePoint3d(1000, -1000, 0), AcGePoint3d(1000, -1000.5, 0),
                                     AcGePoint3d(1000, 0, 0), AcGePoint3d(5.5, 5, 0), AcGePoint3d(7, 5, 0)})
            EXPECT_EQ(border->IsPtOn(p, 1.0) ? 0 : border->IsLeft(p) ? 1 : 2, side.SideOf(p));
    }
}

} // namespace
