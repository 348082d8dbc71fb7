#pragma once
// The suite's project-library entity helpers.

#include "arx/db/AcDbObjectId.h"

class AcDbDatabase;

namespace QvFun::ent {

// The database of the object the id names; null for a null id or an id
// whose database is gone.
AcDbDatabase* GetDbFromId(AcDbObjectId id);

} // namespace QvFun::ent
