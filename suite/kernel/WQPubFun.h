#pragma once
// The logic kernel's public helpers: entities by layer and the component
// each object belongs to.

#include "arx/db/AcDbObjectId.h"
#include "mfc/StringArray.h"

class AcDbDatabase;
class CGjOp;

namespace WQPubFun {

// Appends the model-space entities of the database on any of the layers
// (names compared without regard to case), in drawing order; 0 for a null
// database, else 1.
int GetObjsOnLayer(AcDbDatabase* db, const CStringArray& layers, AcDbObjectIdArray& ids);

// The component id the object was registered with; comId stays as it was
// (callers preset -1) for an object of no component. Answers 1 when found.
int GetComIdFromObjId(AcDbObjectId id, int& comId);
// Registers the object as (a part of) the component.
void SetComIdOfObj(AcDbObjectId id, int comId);
void ClearComIds();

// The first operation registered for commands that claims the entity
// (CGjOp::CheckMainId); null when none does.
CGjOp* GetGJOpSuitable(AcDbObjectId id);

} // namespace WQPubFun
