#include "vemo/QvFunEnt.h"

#include "cadbase/GeBorder.h"

#include "arx/AdsTypes.h"
#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbIdMapping.h"
#include "arxbase/GUtilDb.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace QvFun::ent {

AcDbDatabase* GetDbFromId(AcDbObjectId id) { return id.isValid() ? id.database() : nullptr; }

int CloneObject(AcDbObjectId source, AcDbObjectId& copy)
{
    if (!source.isValid() || source.objectClass() == nullptr ||
        !source.objectClass()->isDerivedFrom(AcDbEntity::desc()))
        return RTERROR;
    AcDbDatabase* db = source.database();
    AcDbObjectIdArray ids;
    ids.append(source);
    AcDbIdMapping mapping;
    AcDbIdPair pair(source, AcDbObjectId(), false);
    if (db->deepCloneObjects(ids, db->modelSpaceId(), mapping) != Acad::eOk || !mapping.compute(pair) ||
        !pair.isCloned())
        return RTERROR;
    copy = pair.value();
    return RTNORM;
}

namespace {

template <class T>
void reorder(AcArray<T>& items, const std::vector<int>& order)
{
    AcArray<T> sorted;
    for (int index : order)
        sorted.append(items[index]);
    items = sorted;
}

void sortByKey(AcGePoint3dArray& points, const std::function<double(const AcGePoint3d&)>& key,
               AcDbObjectIdArray* ids = nullptr)
{
    std::vector<double> keys;
    for (int i = 0; i < points.length(); ++i)
        keys.push_back(key(points[i]));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    reorder(points, order);
    if (ids != nullptr && ids->length() == points.length())
        reorder(*ids, order);
}

} // namespace

void SortPoints(AcGePoint3dArray& points, const AcGeVector3d& direction)
{
    sortByKey(points, [&](const AcGePoint3d& p) { return (p - AcGePoint3d::kOrigin).dotProduct(direction); });
}

void SortPoints(AcGePoint3dArray& points, const AcGeVector3d& direction, AcDbObjectIdArray& ids)
{
    sortByKey(
        points, [&](const AcGePoint3d& p) { return (p - AcGePoint3d::kOrigin).dotProduct(direction); }, &ids);
}

void SortPoints(AcGePoint3dArray& points, const CGeBorder& border)
{
    sortByKey(points, [&](const AcGePoint3d& p) { return border.GetParamOf(p); });
}

void SortPoints(AcGePoint3dArray& points, const AcDbCurve* curve)
{
    if (curve == nullptr)
        return;
    sortByKey(points, [&](const AcGePoint3d& p) {
        AcGePoint3d foot = p;
        double param = 0.0;
        curve->getClosestPointTo(p, foot);
        curve->getParamAtPoint(foot, param);
        return param;
    });
}

void MoveSamePoints(AcGePoint3dArray& points, double tol)
{
    AcGePoint3dArray kept;
    for (int i = 0; i < points.length(); ++i) {
        const bool same =
            std::any_of(kept.begin(), kept.end(), [&](const AcGePoint3d& k) { return k.distanceTo(points[i]) < tol; });
        if (!same)
            kept.append(points[i]);
    }
    points = kept;
}

AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& centre,
                      int angular)
{
    if (angular == 0)
        return p + (to - from);
    if (p.isEqualTo(from))
        return to;
    const AcGeVector3d a = from - centre;
    const AcGeVector3d b = to - centre;
    const double turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    return MovePoint(p, from, to, centre, turn, 1);
}

AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& centre,
                      double distance, int angular)
{
    if (angular != 0) {
        const double c = std::cos(distance);
        const double s = std::sin(distance);
        const double x = p.x - centre.x;
        const double y = p.y - centre.y;
        return AcGePoint3d(centre.x + c * x - s * y, centre.y + s * x + c * y, p.z);
    }
    const AcGeVector3d step = b - a;
    if (step.length() == 0.0)
        return p;
    return p + step.normal() * distance;
}

} // namespace QvFun::ent
