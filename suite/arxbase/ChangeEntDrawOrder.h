#pragma once
// The draw order of a drawing's model space. The stand-in keeps the order
// per database: entities moved to the bottom first, the last moved
// lowest, then the others in creation order.

#include "arx/db/AcDbObjectId.h"

class AcDbDatabase;

namespace QvCls::ent {

class CChangeEntDrawOrder {
public:
    // Puts the entities beneath all others, keeping their order among
    // themselves; 1 when every id names a live entity of one database.
    static int moveToBottom(const AcDbObjectIdArray& ids);
    // The live model space entities of the database, lowest first.
    static AcDbObjectIdArray DrawOrder(AcDbDatabase* db);
};

} // namespace QvCls::ent
