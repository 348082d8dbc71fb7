#pragma once
// The suite's entity helpers. Each operation opens every entity for the
// moment it needs and closes it again; one that cannot be opened (null,
// erased, on a locked layer for changes) is skipped, and the answer is then 0.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGeMatrix3d.h"

namespace QvFun::ent {

// Nonzero when the id names a live object of a database (not erased).
int IsObjectValid(AcDbObjectId id);

// 1 when every entity was transformed.
int Move(const AcDbObjectIdArray& ids, const AcGeVector3d& offset);
int Move(const AcDbObjectIdArray& ids, const AcGePoint3d& from, const AcGePoint3d& to);
int Move(AcDbObjectId id, const AcGeVector3d& offset);
int Rotate(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform);
// About the base point in the XY plane, counter-clockwise positive.
int Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base, double radians);

// Scales the entities uniformly about the base point; 1 when every entity
// was transformed.
int Zoom(const AcDbObjectIdArray& ids, const AcGePoint3d& base, double factor);
// Erases (erase true) or unerases the entities; 1 when every one answered.
int Erase(const AcDbObjectIdArray& ids);
int Erase(AcDbObjectId id, bool erase);

// Highlighting on or off; 1 when every entity answered.
int HighLight(const AcDbObjectIdArray& ids);
int HighLight(AcDbObjectId id);
int UnHighLight(const AcDbObjectIdArray& ids);

} // namespace QvFun::ent

namespace QvFun {

// Brings the screen up to date with the drawing.
void RefreshDisplay();

} // namespace QvFun
