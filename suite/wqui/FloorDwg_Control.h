#pragma once
// The suite's floor drawings: each floor of the project is a DXF drawing
// beside the project (the floor table names it). A drawing open as a
// document is worked on in place; another is read for the call.

#include "arx/db/AcDbObjectId.h"

#include <map>
#include <memory>

class AcDbDatabase;

class CFloorDwg_Control {
public:
    static CFloorDwg_Control* Instance();
    ~CFloorDwg_Control();

    // Copies the entities of the current drawing, with their extended data
    // and extension records, into the floor's model space by a wblock clone
    // (the layers, styles, blocks and applications they name come with
    // them; records the floor has already are kept), then tells the
    // kernel's component operations. 1 when every entity was copied; 0 for
    // a floor without a drawing.
    int CopyGJToFloor(const AcDbObjectIdArray& ids, int floorId);
    // The floor's drawing database, null when the floor has none. opened is
    // 1 when the database was read for the caller, who saves and deletes it
    // (a database read by CopyGJToFloor is handed over so), 0 for the
    // database of an open document.
    AcDbDatabase* GetDWGFileDataBase_FloorID(int floorId, int& opened);

    // The open document's database whose file is the floor's drawing.
    static AcDbDatabase* OpenDocumentDatabase(int floorId);

private:
    CFloorDwg_Control() = default;
    // The database to copy into: an open document's, one read earlier, or
    // one read now and held until it is asked for.
    AcDbDatabase* TargetDatabase(int floorId);
    static std::unique_ptr<AcDbDatabase> ReadFloorDrawing(int floorId);

    std::map<int, std::unique_ptr<AcDbDatabase>> m_read;
};
