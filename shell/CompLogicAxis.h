#pragma once
// The editing logic of the grid commands: one instance per module. The grid
// drawer and the per-grid maps use its collectors and id filters.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"
#include "mfc/StringArray.h"

class AcDbDatabase;
class AcDbExtents;
class AcDbObject;
class AcGePoint3d;
struct resbuf;

class CCompLogicAxis {
public:
    // The single instance, made on the first call; the module deletes it at unload.
    static CCompLogicAxis* Instance();
    // Deletes the single instance; the next Instance() makes a new one.
    static void DeleteInstance();

    virtual ~CCompLogicAxis();

    // Appends the ids of every entity of the current document that carries
    // extended data of the grid's application. The status of the selection
    // ("X" over the whole drawing) when it found nothing; then ids is unchanged.
    int CollectGridEntities(CString gridId, AcDbObjectIdArray& ids);
    // The same, restricted to the entities on the layer.
    int CollectGridEntitiesOnLayer(CString gridId, CString layer, AcDbObjectIdArray& ids);
    // Reads the entity's axis tag (extended data only) and collects its whole
    // grid; -5001 and nothing collected when it carries none.
    int CollectGridOfEntity(AcDbObjectId id, AcDbObjectIdArray& ids);
    int CollectGridOfEntityName(const ads_name entity, AcDbObjectIdArray& ids);
    // Removes every id whose axis tag does not read; the others keep their order.
    void KeepAxisEntities(AcDbObjectIdArray& ids);
    // Appends to out, in input order, the ids whose kind word k passes the test
    // against code: "=" k == code, "!=" k != code, "&" a common bit, "^" no
    // common bit; any other operator passes nothing. An untagged id has kind 0.
    // Always RTNORM.
    int FilterByFlags(AcDbObjectIdArray ids, CString op, int code, AcDbObjectIdArray& out);

    // Appends to out, in input order, the ids whose axis number or else axis
    // text equals the number exactly; an untagged id has both empty. RTNORM.
    int FilterByNumber(AcDbObjectIdArray ids, CString number, AcDbObjectIdArray& out);
    // A copy of the axis entity, tagged like it, with records of its own:
    // RTNORM with its id, or the copy's failure status.
    int CloneAxisEntity(AcDbObjectId source, AcDbObjectId& copy);
    // Copies every entity; appends the ids of the copies made. RTNORM.
    int CloneAxisEntities(AcDbObjectIdArray ids, AcDbObjectIdArray& copies);

    // The picked entity's grid with every object on "QV_轴网Aid", each once:
    // dragged from base (the drag's status; a cancelled drag moves nothing),
    // or erased (RTNORM).
    int MoveGrid(AcDbObjectId picked, const AcGePoint3d& base);
    int DeleteGrid(AcDbObjectId picked);
    // Turns the picked entity's grid about s1 so that s2 - s1 points along
    // t2 - t1, moves s1 onto t1, and with scale 1 scales it about t1 by
    // |t2 - t1| / |s2 - s1|. Coinciding source or target points change
    // nothing and say so on the command line (RTERROR).
    int AlignGrid(AcDbObjectId picked, const AcGePoint3d& s1, const AcGePoint3d& t1, const AcGePoint3d& s2,
                  const AcGePoint3d& t2, int scale);

    // Moves the objects onto "QV_轴网Aid" in the colour of the lock state of
    // "QV_轴网", tags each for the grid found for it, and ends their highlight.
    void MakeAuxiliaryAxisLines(AcDbObjectIdArray ids);
    // 1 with the grid whose box holds a corner of the object's box, else the
    // first grid met on the axis layers; 0 when the drawing has no grid.
    int FindGridOfObject(AcDbObjectId id, CString& gridId);
    // 1 with the entity's geometric extents; 0 when it cannot be opened.
    static int GetEntityExtents(AcDbObjectId id, AcDbExtents& extents);
    // 1 with the union of the readable extents; 0 when none could be read.
    static int GetIdsExtents(const AcDbObjectIdArray& ids, AcDbExtents& extents);
    // Widens box to hold more too, in x and y; both corners get z 0.
    static void ExtendExtents(AcDbExtents& box, const AcDbExtents& more);
    // 1 when the grid box holds the object box's maximum or else its minimum
    // corner (x and y, edges included).
    static int ExtentsHoldCorner(const AcDbExtents& grid, const AcDbExtents& object);

    // The three axis layers (names from the project's layer table) of the
    // working database: locked in the project's axis colour (nonzero) or
    // unlocked in the layer table's colour (0); their entities are queued
    // for regeneration and the current layer becomes "0". A colour that is
    // no index 1 to 255 leaves a layer's colour as it is.
    void LockAxisLayers(int lock);
    // The same for the layers of the database; the entities are marked
    // modified and the current layer becomes "0" only in the working one.
    void LockAxisLayersInDatabase(AcDbDatabase* db, int lock);
    // Locks "QV_轴网", "QV_轴网dim" and "QV_轴网Aid" of the database in the
    // project's axis colour; missing layers are skipped.
    void LockAxisLayersWithAxisColor(AcDbDatabase* db);
    // 1 when the database has the layer and it took the lock and the
    // colour; a null database shows "No database!" and answers 0.
    int SetLayerLockAndColor(AcDbDatabase* db, const CString& layer, bool lock, int color);
    // Flips the lock of each of the three layers of the working database and
    // colours them for their new state.
    void ToggleAxisLock();
    // Makes every dimension on the layer redraw, unless the layer is locked.
    void RedrawDimensionsOnLayer(const CString& layer);

    // The floating symbols of the axis lines whose tag reads and whose
    // number holds no "QVA" (with more than 3 lines the old symbols go first).
    void RebuildActivityMarks(const AcDbObjectIdArray& axisLines);
    // The floating symbol of one axis line just appended.
    void AddAmForAxisObj(AcDbObjectId axisLine, const CString& number);

protected:
    CCompLogicAxis() = default;

private:
    CCompLogicAxis(const CCompLogicAxis&) = delete;
    CCompLogicAxis& operator=(const CCompLogicAxis&) = delete;

    // Selects "X" with the filter and appends the selection's ids.
    int SelectAllInto(resbuf* filter, AcDbObjectIdArray& ids);
    static int KindOf(const AcDbObjectId& id);
    // The grid of the picked entity and every object on "QV_轴网Aid", each once.
    AcDbObjectIdArray GridWithAuxiliaryLines(AcDbObjectId picked);
    static int AuxiliaryLineColor(bool axisLayerLocked);
    static bool Passes(int kind, const CString& op, int code);

    struct AxisLayers {
        CStringArray names; // the axis layer, its "dim" and its "Aid" layer
        int unlockedColor = 0;
    };
    static AxisLayers ProjectAxisLayers();
    static int LockedColor();
    static void ColorLayers(AcDbDatabase* db, const CStringArray& names, int color);
    static void FlipLocks(const CStringArray& names);
    static void PrepareAmLayer();

    static CCompLogicAxis* s_instance;
};
