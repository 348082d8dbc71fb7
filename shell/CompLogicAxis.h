#pragma once
// The editing logic of the grid commands: one instance per module. The grid
// drawer and the per-grid maps use its collectors and id filters.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"
#include "mfc/StringArray.h"

class AcDbDatabase;
class AcDbObject;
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
    // Removes every id whose axis tag does not read; the others keep their order.
    void KeepAxisEntities(AcDbObjectIdArray& ids);
    // Appends to out, in input order, the ids whose kind word k passes the test
    // against code: "=" k == code, "!=" k != code, "&" a common bit, "^" no
    // common bit; any other operator passes nothing. An untagged id has kind 0.
    // Always RTNORM.
    int FilterByFlags(AcDbObjectIdArray ids, CString op, int code, AcDbObjectIdArray& out);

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
