#pragma once
// The suite's project-library entity helpers.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class AcDbCurve;
class AcDbDatabase;
class CGeBorder;

namespace QvFun::ent {

// The database of the object the id names; null for a null id or an id
// whose database is gone.
AcDbDatabase* GetDbFromId(AcDbObjectId id);

// Copies the entity, extended data and extension dictionary included, into
// model space of its database: 5100 with the copy's id; RTERROR (copy id
// unchanged) when the source cannot be read or the copy not appended.
int CloneObject(AcDbObjectId source, AcDbObjectId& copy);

// The points in the order of their place along the direction (nearest to
// where it starts first), along the border from its start, or along the
// curve by its parameter. Points at the same place keep their order; with
// ids, the ids (one for each point) are reordered in step.
void SortPoints(AcGePoint3dArray& points, const AcGeVector3d& direction);
void SortPoints(AcGePoint3dArray& points, const AcGeVector3d& direction, AcDbObjectIdArray& ids);
void SortPoints(AcGePoint3dArray& points, const CGeBorder& border);
void SortPoints(AcGePoint3dArray& points, const AcDbCurve* curve);

// Removes every point closer than tol to one kept before it.
void MoveSamePoints(AcGePoint3dArray& points, double tol);

// The point carried along the step from `from` to `to`: p + (to - from)
// (flag 0), or p turned about +Z through the centre by the signed angle from
// `from` to `to` seen from the centre (flag 1). `to` itself when p is `from`.
AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& centre,
                      int angular);
// The point moved by the distance along unit(b - a) (flag 0; p when a and b
// coincide), or turned by the distance in radians counter-clockwise about +Z
// through the centre (flag 1).
AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& centre,
                      double distance, int angular);

} // namespace QvFun::ent
