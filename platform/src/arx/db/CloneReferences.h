#pragma once
// What a clone does with the ids inside it: the default deep and wblock
// clones of AcDbObject and the database's clone operations share these.
//
// A wblock clone goes into another database, so before it is added there
// the symbol-table records it refers to (layer, linetype, text and
// dimension styles, blocks with their entities, the applications of its
// extended data) are cloned into that database under the mapping's
// duplicate-record rule and mapped; its ids are then translated through
// the mapping. Once every object is cloned, translate() rewrites the ids
// that name other cloned objects (and the handles of group 1005 in their
// extended data); a wblock clone's ids into the source database that were
// not cloned become null.

#include "arx/db/AcDbObjectId.h"
#include "arx/rx/AcadErrorStatus.h"

class AcDbObject;
class AcDbIdMapping;

class CloneReferences {
public:
    // A wblock clone not yet in a database: the records it refers to cloned
    // into the mapping's destination, and an entity's ids translated, since
    // it takes its layer and linetype as it is added.
    static Acad::ErrorStatus prepareForOtherDatabase(AcDbObject* clone, AcDbIdMapping& mapping);
    // Rewrites the ids of the clone (open for write) through the mapping.
    static Acad::ErrorStatus translate(AcDbObject* clone, const AcDbIdMapping& mapping, bool nullUnmapped);
    // Adds the clone to the owner's database: appended to a block, added to
    // a symbol table, or added and given the owner.
    static Acad::ErrorStatus addToOwner(AcDbObject* owner, AcDbObject* clone, AcDbObjectId& id);

private:
    static Acad::ErrorStatus cloneReferencedRecords(AcDbObject* clone, AcDbIdMapping& mapping);
    // The record's counterpart in the destination: found by name, cloned,
    // or replaced, as the rule says; null when it cannot be had.
    static AcDbObjectId cloneRecord(AcDbObjectId source, AcDbIdMapping& mapping);
    static Acad::ErrorStatus cloneBlockEntities(AcDbObjectId sourceBlock, AcDbObjectId destBlock,
                                                AcDbIdMapping& mapping);
    static Acad::ErrorStatus registerApplications(const AcDbObject* clone, AcDbIdMapping& mapping);
    static void translateXDataHandles(AcDbObject* clone, const AcDbIdMapping& mapping);
};
