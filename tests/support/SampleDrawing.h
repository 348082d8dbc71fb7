#pragma once
// A drawing with one of everything a DXF file of this system holds: layers
// with Chinese names and their states, registered applications, a named
// dimension style and arrow blocks, lines with extended data of several
// applications and an extension dictionary with xrecords, an arc, a circle,
// texts, a polyline with bulges and widths, an aligned and a three-point
// angular dimension with overrides, a block and its insert, a custom
// entity, an erased line and a dictionary of the named object dictionary.

#include "arx/db/AcDbObjectId.h"
#include "arx/db/ResBuf.h"
#include "mfc/String.h"

class AcDbDatabase;
class AcDbEntity;

class SampleDrawing {
public:
    struct Ids {
        AcDbObjectId line; // (0,0,0)-(6000,0,0) on "QV_轴网", tagged, with xrecords
        AcDbObjectId arc;
        AcDbObjectId text;
        AcDbObjectId polyline;
        AcDbObjectId aligned; // with overrides
        AcDbObjectId angular;
        AcDbObjectId insert;
        AcDbObjectId marker; // the custom entity
        AcDbObjectId erased;
        AcDbObjectId block; // "BLK"
    };

    // Builds into a default drawing.
    static Ids Build(AcDbDatabase* db);

    // Small builders for other tests.
    static AcDbObjectId AddLayer(AcDbDatabase* db, const wchar_t* name, int colorIndex);
    static void AddRegApp(AcDbDatabase* db, const wchar_t* name);
    static AcDbObjectId AddBlock(AcDbDatabase* db, const wchar_t* name);
    // Appends to the block (model space by default) and closes the entity.
    static AcDbObjectId Append(AcDbDatabase* db, AcDbEntity* entity, const wchar_t* layer,
                               AcDbObjectId block = AcDbObjectId());
    // Sets extended data (the chain is released).
    static void SetXData(AcDbObjectId id, resbuf* chain);
    // An xrecord with the groups (the chain is released) in the object's
    // extension dictionary, made when there is none.
    static void AddXrecord(AcDbObjectId id, const wchar_t* key, resbuf* chain);
    // The groups of the tag the sample line carries for "QV_TEST".
    static resbuf* LineTag();
};
