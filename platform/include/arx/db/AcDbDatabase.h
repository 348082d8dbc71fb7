#pragma once
// A drawing database: the objects by handle, the nine symbol tables, the
// named object dictionary and the drawing's current settings.
//
// A default drawing holds model and paper space ("*Model_Space",
// "*Paper_Space"), layer "0", linetypes "ByBlock", "ByLayer" and
// "Continuous", text and dimension style "Standard", application "ACAD",
// viewport "*Active", and the dictionaries "ACAD_GROUP" and "ACAD_LAYOUT".

#include "arx/db/AcDb.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/DxfHeaderVariables.h"
#include "arx/db/detail/HandleTable.h"
#include "arx/rx/AcRxClass.h"

#include <functional>
#include <map>
#include <vector>

class AcDbObject;
class AcDbDictionary;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbDimStyleTable;
class AcDbRegAppTable;
class AcDbViewportTable;
class AcDbViewTable;
class AcDbUCSTable;
class AcDbDatabaseReactor;
class AcDbIdMapping;
struct AcDbStub;

class AcDbDatabase : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbDatabase)

public:
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead);

    AcDbObjectId blockTableId() const { return m_tableIds[kBlock]; }
    AcDbObjectId layerTableId() const { return m_tableIds[kLayer]; }
    AcDbObjectId linetypeTableId() const { return m_tableIds[kLinetype]; }
    AcDbObjectId textStyleTableId() const { return m_tableIds[kTextStyle]; }
    AcDbObjectId dimStyleTableId() const { return m_tableIds[kDimStyle]; }
    AcDbObjectId regAppTableId() const { return m_tableIds[kRegApp]; }
    AcDbObjectId viewportTableId() const { return m_tableIds[kViewport]; }
    AcDbObjectId viewTableId() const { return m_tableIds[kView]; }
    AcDbObjectId UCSTableId() const { return m_tableIds[kUCS]; }

    AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjectsDictId; }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode = AcDb::kForRead);

    AcDbObjectId modelSpaceId() const { return m_modelSpaceId; }
    AcDbObjectId paperSpaceId() const { return m_paperSpaceId; }

    // Current settings. setClayer takes a layer of this database
    // (eWrongDatabase for another's, eWrongObjectType for a non-layer).
    AcDbObjectId clayer() const { return m_clayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId celtype() const { return m_celtype; }
    AcDbObjectId textstyle() const { return m_textstyle; }
    AcDbObjectId dimstyle() const { return m_dimstyle; }
    AcDbObjectId byLayerLinetype() const { return m_byLayerLinetype; }
    AcDbObjectId continuousLinetype() const { return m_continuousLinetype; }

    // The next handle to be given: above every handle of the database.
    AcDbHandle handseed() const { return m_handseed; }
    // Raises the seed (never lowers it below a handle in use).
    Acad::ErrorStatus setHandseed(const AcDbHandle& seed);

    // Makes the object resident: gives it an id and a handle. eAlreadyInDb
    // for an object of a database already.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    // Adds the object under a given handle (readers of drawing files);
    // eHandleInUse when the handle names another object.
    Acad::ErrorStatus addAcDbObjectWithHandle(AcDbObjectId& id, AcDbObject* object, const AcDbHandle& handle);
    // The id of a handle; with createIfNotFound an id for a handle not yet
    // in use (a forward reference, resolved by addAcDbObjectWithHandle).
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      Adesk::UInt32 xRefId = 0);

    // DXF files (arx/dxf/DxfFile): ASCII DXF of the AutoCAD 2007 format in
    // UTF-8. dxfOut replaces an existing file only when the whole drawing
    // was written; dxfIn replaces this database's contents with the file's
    // and leaves them as they were when the file cannot be read. The
    // message of a failure (file and line) goes to the log file when one is
    // named, else to the command line.
    Acad::ErrorStatus dxfOut(const wchar_t* fileName, int precision = 16);
    Acad::ErrorStatus dxfIn(const wchar_t* dxfFilename, const wchar_t* logFilename = nullptr);

    // Clones objects of this database into the owner (a block, a table or
    // another object, open for none): deepCloneObjects within this database,
    // wblockCloneObjects into another one, where the symbol-table records
    // the objects refer to are cloned with them (a record whose name the
    // destination has is used as it is under kDrcIgnore, takes the source's
    // contents under kDrcReplace). The mapping holds a pair for each object
    // cloned or mapped; ids inside the clones that name other cloned objects
    // are translated to the clones (in a wblock clone, ids into this
    // database that were not cloned become null). eWrongDatabase for an
    // object of another database or an owner in the wrong database.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& mapping);
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                         AcDbIdMapping& mapping, AcDb::DuplicateRecordCloning drc);

    // Every resident object in handle order (erased ones included).
    void forEachObject(const std::function<void(AcDbObjectId)>& visit) const;

    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);

    // Regeneration requests (acdbQueueForRegen), in order.
    const AcDbObjectIdArray& regenQueue() const { return m_regenQueue; }
    void queueForRegen(AcDbObjectId id) { m_regenQueue.append(id); }

    // The raw object behind an id of this database (no open).
    AcDbObject* objectAt(AcDbObjectId id) const;

    // Called by the open protocol when a write open closes.
    void notifyClosed(const AcDbObject* object, bool appended, bool modified, bool erasedChanged);

private:
    enum TableIndex { kBlock, kLayer, kLinetype, kTextStyle, kDimStyle, kRegApp, kViewport, kView, kUCS, kTableCount };

    void buildDefaultDrawing();
    void addTables();
    AcDbObjectId addRecord(TableIndex table, AcDbObject* record);
    // Adds the object with the owner (when not null), under the handle
    // (when given) or the next one; keepClosedState leaves an object that was
    // closed before closed.
    Acad::ErrorStatus addObject(AcDbObjectId& id, AcDbObject* object, AcDbObjectId owner, bool keepClosedState,
                                const AcDbHandle* handle);
    AcDbStub* stubFor(const AcDbHandle& handle);
    Acad::ErrorStatus checkCurrent(AcDbObjectId id, const AcRxClass* recordClass) const;

    HandleTable m_objects;
    AcDbHandle m_handseed = AcDbHandle(1);
    AcDbObjectId m_tableIds[kTableCount];
    AcDbObjectId m_namedObjectsDictId;
    AcDbObjectId m_modelSpaceId;
    AcDbObjectId m_paperSpaceId;
    AcDbObjectId m_clayer;
    AcDbObjectId m_celtype;
    AcDbObjectId m_textstyle;
    AcDbObjectId m_dimstyle;
    AcDbObjectId m_byLayerLinetype;
    AcDbObjectId m_byBlockLinetype;
    AcDbObjectId m_continuousLinetype;
    std::vector<AcDbDatabaseReactor*> m_reactors;
    AcDbObjectIdArray m_regenQueue;
    DxfHeaderVariables m_dxfHeader; // of the file read, for the next save
    double m_created = 0.0;         // a new drawing's creation, a Julian date in local time; 0 when read
    bool m_destroying = false;

    friend class AcDbObject;
    friend class AcDbSymbolTable;
    friend class DxfDatabaseAccess; // the DXF reader (arx/dxf)
};
