#pragma once
// What the DXF reader needs of the database beyond the platform's API:
// objects placed under the handles the file gives them, the database's
// standard ids found once a file is in, and the exchange of a database's
// contents, so that a failed read leaves the target as it was.

#include "arx/db/AcDbHandle.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/DxfHeaderVariables.h"
#include "mfc/String.h"

#include <cstdint>

class AcDbDatabase;
class AcDbBlockTableRecord;
class AcDbEntity;
class AcDbObject;
class ResItemList;
class SharedResItems;
class AcDbSymbolTable;
class AcDbSymbolTableRecord;

class DxfDatabaseAccess {
public:
    // Adds a named record (not yet resident) to its table under the handle;
    // the record stays open for write.
    static Acad::ErrorStatus addRecord(AcDbSymbolTable* table, AcDbSymbolTableRecord* record, const AcDbHandle& handle,
                                       AcDbObjectId& id);
    // Appends an entity (not yet resident) to the block under the handle;
    // the entity stays open for write.
    static Acad::ErrorStatus appendEntity(AcDbBlockTableRecord* block, AcDbEntity* entity, const AcDbHandle& handle,
                                          AcDbObjectId& id);
    // Finds the model and paper space blocks and the ByLayer, ByBlock and
    // Continuous linetypes by name; false (with the missing record's name)
    // when one is not there.
    static bool adoptStandardIds(AcDbDatabase* database, CString& missing);
    static void setCurrentIds(AcDbDatabase* database, AcDbObjectId layer, AcDbObjectId linetype, AcDbObjectId textStyle,
                              AcDbObjectId dimStyle);
    // Sets the extended data read for an object of a class that does not
    // override setXData (the same checks and statuses); the items are taken
    // when they are valid.
    static Acad::ErrorStatus setXData(AcDbObject* object, ResItemList& items);
    // The extended data the object holds, as it holds it.
    static const SharedResItems& xdataOf(const AcDbObject* object);
    // What a block keeps of its BLOCK and ENDBLK records: their handles (0
    // for a block not read from a file) and the BLOCK's flags.
    struct BlockFrame {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        int flags = 0;
    };
    static BlockFrame blockFrame(const AcDbBlockTableRecord* block);
    static void setBlockFrame(AcDbBlockTableRecord* block, const BlockFrame& frame);
    // When a new drawing was made (a Julian date in local time), 0 for one read.
    static double creationDate(const AcDbDatabase* database);
    // The header variables of the file read (empty for a new drawing).
    static const DxfHeaderVariables& headerVariables(const AcDbDatabase* database);
    static void setHeaderVariables(AcDbDatabase* database, DxfHeaderVariables variables);
    // Exchanges all objects and settings of the two databases; reactors stay.
    static void swapContents(AcDbDatabase& a, AcDbDatabase& b);
};
