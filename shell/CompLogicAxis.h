#pragma once
// The editing logic of the grid commands: one instance per module. The grid
// drawer and the per-grid maps use its collectors and id filters.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGeVector3d.h"
#include "mfc/String.h"
#include "mfc/StringArray.h"

class AcDbDatabase;
class AcDbExtents;
class AcDbObject;
class AcGePoint3d;
class CAxisMap;
class CAxisMap_Line;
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

    // Dimension chains. A grid dimension is an aligned or a 3-point angular
    // dimension; its axis number names the line at its first point, its axis
    // text the line at its second. Offsets run along the dimension from its
    // first towards its second point (aligned), or in radians
    // counter-clockwise about the centre (angular).

    // 1 with the points (the centre only for an angular one); 0, outs
    // untouched, when the id does not open as a grid dimension.
    int GetDimensionPoints(AcDbObjectId dim, AcGePoint3d& first, AcGePoint3d& second, AcGePoint3d& centre,
                           int& angular);
    // 1 with the unit vector from first to second point of an aligned
    // dimension; otherwise 0 and the vector given, normalised.
    int GetDimensionDirection(AcDbObjectId dim, AcGeVector3d& direction);
    // 1 when the dimension's axis number is the line's, else 2 when its axis
    // text is, else 0.
    int FindDimensionEnd(AcDbObjectId dim, const CString& number);
    // A new dimension like the old one (kind, layer, grid, centre) from p1
    // numbered a to p2 numbered b; the old one stays. 1 when drawn.
    int RebuildDimension(AcDbObjectId old, const AcGePoint3d& p1, const CString& a, const AcGePoint3d& p2,
                         const CString& b);
    // Moves end 1 or 2 by the offset; with updateTag the number at that end
    // becomes the new one. 1 when shifted.
    int ShiftDimensionEnd(AcDbObjectId dim, double offset, int end, const CString& number, int updateTag);
    int ShiftDimensionEndAt(AcDbObjectId dim, double offset, const CString& line, const CString& number, int updateTag);
    // A new line numbered `number` at the offset from the line at the end:
    // inside the dimension it is cut in two there, outside a piece is added
    // beyond. 0, the dimension untouched, when the end is no 1 or 2, the
    // dimension does not read or the piece cannot be drawn.
    int SplitDimension(AcDbObjectId dim, double offset, int end, const CString& number);
    int SplitDimensionAt(AcDbObjectId dim, double offset, const CString& line, const CString& number);
    // One dimension over both where the two share a line, drawn from d1;
    // with eraseOld the two go. 0 when one does not read, they share no
    // number, or the merged one would span no distance or one number.
    int MergeDimensions(AcDbObjectId d1, AcDbObjectId d2, int eraseOld);
    // The old number becomes the new one in the axis number and axis text of
    // each entity and on its number text; every tag is written anew. 0 (the
    // others still done) when a number text cannot be opened.
    int RenumberEntities(AcDbObjectIdArray ids, const CString& oldNumber, const CString& newNumber);
    // Stretches the dimension over its neighbour that shares a number, and
    // carries the entity along by the neighbour's step. 1 when done.
    int ExtendOverDimension_Line(AcDbObjectId dim, AcDbObjectId neighbour, AcDbObjectId carried);
    int ExtendOverDimension_Arc(AcDbObjectId dim, AcDbObjectId neighbour, AcDbObjectId carried);

    // Re-lays of one side (0x200, 0x400, 0x800, 0x1000) or arc kind (0x2000,
    // 0x4000) of a line after it was deleted, added or moved. ids are all
    // entities of the grid. Offsets are lengths (radius changes for 0x2000),
    // angles in degrees for 0x4000; for the arc kinds the vector is the grid
    // centre, otherwise the direction of positive offsets. The combined kinds
    // 0x600 and 0x1800 answer 0.

    // Merges the chain dimensions meeting at the number (with erase, every
    // carrier of the number goes). 1 when a merge was tried.
    int RelayAfterDelete(AcDbObjectIdArray ids, int kind, const CString& number, int erase);
    // Splits the chain at a copy of the reference line moved by the offset and
    // numbered anew (the copy made with makeLine), with a copy of its bubble.
    int RelayAfterAdd(AcDbObjectIdArray ids, int kind, const CString& reference, double offset,
                      const AcGeVector3d& vector, const CString& number, int makeLine);
    // Shifts the dimension ends at the line, moves its bubble and (moveLine 1)
    // the line. 1 when the line or its bubble moved.
    int RelayAfterMove(AcDbObjectIdArray ids, int kind, const CString& number, double offset,
                       const AcGeVector3d& vector, int moveLine);

    // The line commands. The offset is a distance, or degrees for a radial
    // line; it is walked through the grid's map from the line's number.

    // A new line under a number asked for, at the offset from the reference
    // line; appends every axis line that carries the new number.
    void AddAxisLine(AcDbObjectId reference, double offset, AcDbObjectIdArray& added);
    // Erases the line with everything that carries its number, merging the
    // dimensions on both sides of it.
    void DeleteAxisLine(AcDbObjectId line);
    // Moves the end of each line nearer to base onto the foot of target on
    // the line; stops at the first one that cannot be opened for write.
    void StretchAxisLine(AcDbObjectIdArray lines, const AcGePoint3d& base, const AcGePoint3d& target);
    // Moves the line by the offset unless it would pass a neighbour.
    void MoveAxisLine(AcDbObjectId line, double offset);
    // 1 with the unit direction in which the lines of the line's family
    // follow each other in the map at that line; 0 when none is found.
    int GetLineOffsetDirection(AcDbObjectIdArray ids, const CString& number, AcDbObjectId line,
                               const CAxisMap_Line& map, AcGeVector3d& direction);

    // Renumbering: every entity of the picked one's grid that carries its
    // number takes a new number asked for.
    void RenumberAxisLine(AcDbObjectId picked);
    // 1 with a number the grid does not use yet; 0 when cancelled.
    int AskNewNumberInGrid(const CString& gridId, int arcGrid, const CString& reference, CString& number);
    int AskNewAxisNumber(const CAxisMap* map, const CString& reference, CString& number);
    // The host's status of "\n" + prompt + "<" + default + ">:"; on 5100 the
    // answer (up to the first space), or the default for an empty one.
    int PromptWithDefault(const CString& prompt, const CString& fallback, CString& answer);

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

    // The carriers of a number, their part on the side (all of them for an
    // arc kind), and its chain and overall dimensions, lines and bubble.
    struct SideSets;
    SideSets MakeSideSets(const AcDbObjectIdArray& ids, int kind, const CString& number, bool withoutOverall);
    // The offset of the line at number in the dimension's own sense.
    double OffsetAlongDimension(AcDbObjectId dim, int kind, const CString& number, double offset,
                                const AcGeVector3d& vector);
    void SplitChainAtNewLine(const AcDbObjectIdArray& chains, int kind, const CString& reference, double offset,
                             const AcGeVector3d& vector, const CString& number);
    // How a line of the kind goes with the offset (radians for radial lines):
    // turned about the centre given as vector, scaled about its arc's centre,
    // or moved along the vector.
    struct LineStep {
        int kind;
        double offset;
        const AcGeVector3d& vector;
    };
    static void MoveLines(const AcDbObjectIdArray& lines, const LineStep& step);
    // A bubble goes with its line; an arc's bubble by the arc shift.
    static void MoveBubbles(const AcDbObjectIdArray& bubbles, const LineStep& step, const AcGeVector3d& arcShift);
    // Where an arc's bubble goes when the arc's radius grows by the offset:
    // along the first chain dimension, or without one across the arc at its
    // start, outward from the centre for a positive offset.
    AcGeVector3d ArcBubbleShift(const SideSets& sets, const CString& number, double offset, const AcGeVector3d& centre);
    // The offset walked from the line's number through its grid's map: the
    // landing number ("" when an arc map lacks the number), the rest (degrees
    // for radial lines) and the direction of positive offsets at the line, or
    // the grid centre for an arc grid.
    struct LineWalk {
        CString landing;
        double rest = 0.0;
        AcGeVector3d vector;
        AcDbObjectId landingLine; // arc grids only
    };
    // For an arc (kind 0x2001), whether its radius grown by the change stays
    // above zero; when not, the refusal is shown. True for other kinds.
    static bool KeepsPositiveRadius(int kind, AcDbObjectId arc, double change);
    LineWalk WalkFromLine(const AcDbObjectIdArray& ids, AcDbObjectId line, int kind, const CString& number,
                          double offset);
    // The direction of the line's first dimension, else the positive normal
    // of the line.
    int LineOffsetDirectionOfDimension(AcDbObjectIdArray ids, const CString& number, AcDbObjectId line,
                                       AcGeVector3d& direction);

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
