#pragma once
// One deepCloneObjects or wblockCloneObjects of a database: every object
// cloned into the owner, then the clones' ids translated, then the clones
// closed.

#include "arx/db/AcDbObjectId.h"
#include "arx/rx/AcadErrorStatus.h"

class AcDbDatabase;
class AcDbIdMapping;

class CloneObjects {
public:
    CloneObjects(AcDbDatabase* source, AcDbIdMapping& mapping, bool intoOtherDatabase);

    Acad::ErrorStatus run(const AcDbObjectIdArray& objectIds, AcDbObjectId ownerId);

private:
    Acad::ErrorStatus check(const AcDbObjectIdArray& objectIds, AcDbObjectId ownerId) const;

    AcDbDatabase* m_source;
    AcDbIdMapping& m_mapping;
    bool m_intoOther;
};
