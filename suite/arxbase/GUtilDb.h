#pragma once
// The suite's database helpers.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

class AcDbBlockTableRecordIterator;
class AcDbDatabase;
class AcDbEntity;

class CGUtilDb {
public:
    // Appends a new entity to model space of the working (given) database:
    // nonzero with id set and the entity still open for write (the caller
    // closes it); 0 when it could not be appended (the caller deletes it).
    // A layer set on the entity before stays.
    static int append(AcDbEntity* entity, AcDbObjectId& id);
    static int append(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id);
    // A new iterator over model space, or null; the caller deletes it.
    static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db);
    // Saves the current document's drawing as DXF into its recovery file,
    // never over the drawing's own file; 1 when the file was written.
    static int SaveCurDb();
    // The recovery file of a drawing: "<name>.recover.dxf" beside it, in the
    // working folder for a drawing without a folder (an unnamed one).
    static CString RecoveryPath(const CString& drawingName);
};
