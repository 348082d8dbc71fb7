// AcDbEntity::intersectWith: the entities' curves as geometry, met pairwise.

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGeLine3d.h"

#include <memory>
#include <vector>

namespace {

using Curves = std::vector<std::unique_ptr<AcGeCurve3d>>;

void addPolylineCurves(const AcDbPolyline& pline, Curves& curves)
{
    for (unsigned int i = 0; i < pline.numVerts(); ++i) {
        AcGeCircArc3d arc;
        AcGeLineSeg3d segment;
        if (pline.getArcSegAt(i, arc) == Acad::eOk)
            curves.push_back(std::make_unique<AcGeCircArc3d>(arc));
        else if (pline.getLineSegAt(i, segment) == Acad::eOk)
            curves.push_back(std::make_unique<AcGeLineSeg3d>(segment));
    }
}

// The curves of an entity; extended ones are unbounded lines and full circles.
Curves curvesOf(const AcDbEntity* entity, bool extend)
{
    Curves curves;
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        if (extend)
            curves.push_back(std::make_unique<AcGeLine3d>(line->startPoint(), line->endPoint()));
        else
            curves.push_back(std::make_unique<AcGeLineSeg3d>(line->startPoint(), line->endPoint()));
    } else if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        auto ge = std::make_unique<AcGeCircArc3d>(arc->geArc());
        if (extend)
            ge->setAngles(0.0, 2.0 * kPi);
        curves.push_back(std::move(ge));
    } else if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
        curves.push_back(std::make_unique<AcGeCircArc3d>(circle->geCircle()));
    } else if (const AcDbPolyline* pline = AcDbPolyline::cast(entity)) {
        addPolylineCurves(*pline, curves);
    }
    return curves;
}

// Appends a point not yet found (from index first on).
void addPoint(AcGePoint3dArray& points, int first, const AcGePoint3d& point)
{
    for (int i = first; i < points.length(); ++i)
        if (points[i].isEqualTo(point))
            return;
    points.append(point);
}

void meet(const AcGeCurve3d& a, const AcGeCurve3d& b, AcGePoint3dArray& points, int first)
{
    const auto* lineA = dynamic_cast<const AcGeLinearEnt3d*>(&a);
    const auto* lineB = dynamic_cast<const AcGeLinearEnt3d*>(&b);
    const auto* arcA = dynamic_cast<const AcGeCircArc3d*>(&a);
    const auto* arcB = dynamic_cast<const AcGeCircArc3d*>(&b);
    AcGePoint3d p1, p2;
    int count = 0;
    if (lineA != nullptr && lineB != nullptr) {
        count = lineA->intersectWith(*lineB, p1) ? 1 : 0;
    } else if (arcA != nullptr && lineB != nullptr) {
        arcA->intersectWith(*lineB, count, p1, p2);
    } else if (lineA != nullptr && arcB != nullptr) {
        arcB->intersectWith(*lineA, count, p1, p2);
    } else if (arcA != nullptr && arcB != nullptr) {
        arcA->intersectWith(*arcB, count, p1, p2);
    }
    if (count > 0)
        addPoint(points, first, p1);
    if (count > 1)
        addPoint(points, first, p2);
}

} // namespace

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                            Adesk::IntPtr thisGsMarker, Adesk::IntPtr otherGsMarker) const
{
    assertReadEnabled();
    if (entity == nullptr)
        return Acad::eNullEntityPointer;
    return subIntersectWith(entity, type, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                               Adesk::IntPtr, Adesk::IntPtr) const
{
    const Curves mine = curvesOf(this, type == AcDb::kExtendThis || type == AcDb::kExtendBoth);
    const Curves theirs = curvesOf(entity, type == AcDb::kExtendArg || type == AcDb::kExtendBoth);
    const int first = points.length();
    for (const auto& a : mine)
        for (const auto& b : theirs)
            meet(*a, *b, points, first);
    return Acad::eOk;
}
