#pragma once
// The position service: where a building component stands in the axis
// grids of a drawing, as a text such as (1~2,A~B) with the list indices
// behind it. It holds a cache of the axis lines and grid maps of one
// database, rebuilt only by RegetAllAxis (or RegenDbAxis); the lookups read
// that snapshot, and the ray cast of GetLineAround alone reads the lines'
// current geometry.

#include "query/BorderIndex.h"
#include "query/BorderSide.h"

#include "cadbase/GeBorder.h"

#include "arx/db/AcDbDatabaseReactor.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"
#include "mfc/Array.h"
#include "mfc/String.h"
#include "mfc/StringArray.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

class AcDbDatabase;
class AcDbPolyline;
class AcGeRay2d;
class CAxisMap;

class CAxisPosition {
public:
    // List indices of the bounding lines: -1 none before the component,
    // 999999 none after it.
    struct PosInfo {
        int nMin1 = -1;
        int nMax1 = -1;
        int nMin2 = -1;
        int nMax2 = -1;
    };
    // The four bounding numbers, as written in the position.
    struct PosStringInfo {
        CString strMin1;
        CString strMax1;
        CString strMin2;
        CString strMax2;
    };

    static constexpr int kBeyondLast = 999999;

    static CAxisPosition* Instance();
    static void Release();
    static void RegenDbAxis(AcDbDatabase* db);

    virtual ~CAxisPosition();

    // Rebuilds the cache from the lines on "QV_轴网" of the database; a null
    // database leaves it empty.
    void RegetAllAxis(AcDbDatabase* db);
    void RegetAllAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids);
    // Appends the tagged entities of the working drawing on the axis layer.
    void GetAllAxisLines(AcDbObjectIdArray& ids);
    // 1 for a bay or arc line, 0 for a depth or radial line, -1 otherwise.
    int GetAxisLineType(AcDbObjectId id);

    // The position of one component in parentheses ("" when it has none).
    static CString GetGJAxisPos(AcDbObjectId id);
    CString GetGJAxisPos(const AcDbObjectIdArray& ids, PosInfo& info);
    CString GetGJAxisPos(const AcDbObjectIdArray& ids, PosInfo& info, PosStringInfo& strings);
    CString GetGJAxisPos(AcDbObjectId id, PosInfo& info);
    CString GetGJAxisPos(AcDbObjectId id, PosInfo& info, PosStringInfo& strings);

    // Text rules.
    int IsComplexAxisNum(CString number);
    CString FormatAxisNum(CString number);
    int CombinePos(const CArray<PosInfo>& positions, const CStringArray& texts, PosInfo& info, CString& text);

    // The position of a curve entity by its extents, without parentheses.
    CString GetObjAxisPos(AcDbObjectId id, PosInfo& info);
    // The lowest crossing of the cached lines near their leftmost one; 0
    // (point at the origin) when no two cross.
    int CalLessPt(AcGePoint3d& point) const;
    // The origin when the cached lines surround it, else their centre.
    int CalMidPt(AcGePoint3d& point) const;
    // 1 when the axis line lies inside the outline or crosses both of its
    // long edges (borders 1 and 3).
    int GetRelationOfEdge(const AcDbPolyline& outline, AcDbObjectId axisLine);

    // Where a failed SplitPosition records its text; empty (the default)
    // records nothing.
    static void SetSplitLogFile(const CString& path);

    // The database the cache was built from, null when empty.
    AcDbDatabase* GetCacheDatabase() const { return m_db; }

protected:
    CAxisPosition();

    void ClearInfo();
    CString GetAxisOf(AcDbObjectId id);
    CString GetAxisNumOf(AcDbObjectId id);
    int GetLineAround(AcGePoint3d point, AcGeVector3d direction, AcDbObjectId& id, double& distance);
    void* GetAxisIndex(AcGePoint3d point);
    void* GetAxisIndex(const AcDbPolyline& outline);
    void GetLineIntersectWith(const AcDbPolyline& outline, AcDbObjectIdArray& ids) const;
    static int IndexOfMax(const AcArray<int>& values);
    static int IndexOfMin(const AcArray<double>& values);
    void DeleteAllMapValues();
    void SetLegalAxis(int index, int value);
    int GetLegalAxis(int index);

    // Grid walks of the kinds.
    CString GetPosOfDotObj(void* map, const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings);
    CString GetPosOfLineObj(void* map, const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings);
    CString GetPosOfAreaObj(void* map, const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings);

    // Nearest-line positions.
    CString GetPosOfDotObj_Cmn(const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings);
    CString GetPosOfLineObj_Cmn(const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings);
    CString GetPosOfAreaObj_Cmn(const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings);
    void GetNearAxisNumHorn(AcGePoint3d p1, AcGePoint3d p2, CString& left, CString& right);
    void GetNearAxisNumVert(AcGePoint3d p1, AcGePoint3d p2, CString& upper, CString& lower);
    CString GetAroundHorn(AcGePoint3d point, const CArray<CGeBorder*>& candidates, const AcArray<double>& slopes,
                          int flag);
    CString GetAroundVert(AcGePoint3d point, const CArray<CGeBorder*>& candidates, const AcArray<double>& slopes,
                          int flag);
    CString GetNearAxisNum(AcGePoint3d point, AcGeVector3d direction);

    int GetPolyPosition(const AcDbPolyline& outline, AcGePoint3d p1, AcGePoint3d p2, const CGeBorder* axisLine,
                        int edge) const;
    int GetRelationOfEdge(const AcDbPolyline& outline, AcGePoint3d p1, AcGePoint3d p2, const CGeBorder* axisLine) const;

    CString AddBracket(const CString& text) const;
    int SplitPosition_New(CString text, CStringArray& pieces) const;
    int SplitPosition(CString text, CStringArray& pieces) const;

private:
    // How far beyond its y (x) range a line may bound a horizontal (vertical) search.
    static constexpr double kSearchBand = 10000.0;

    enum class Kind { Dot, Line, Area };
    struct Bounds;
    // One cached line of a map list, in list order, with the side code of
    // the lines after it.
    struct WalkEntry {
        CBorderSide side;
        int after;
    };
    // A map list's entries. Parallel segments of one direction at distinct
    // keys whose offsets along the normal move one way by at least `gap`
    // are ordered: the lines a component lies after are then a prefix.
    struct FlatList {
        std::vector<WalkEntry> entries;
        bool ordered = false;
        double gap = 0.0;
        double drift = 0.0;  // the largest difference of a direction from the first
        double extent = 0.0; // the largest coordinate of the lines
    };
    using WalkLists = std::array<FlatList, 2>;
    class Watcher;

    // GetLineIntersectWith, or its first line alone.
    void CrossingLines(const AcDbPolyline& outline, AcDbObjectIdArray& ids, bool firstOnly) const;
    static Kind KindOfType(int type);
    static AcDbDatabase* DatabaseOf(AcDbObjectId id);
    CString PositionOf(AcDbObjectId id, PosInfo& info, PosStringInfo& strings);
    CString WalkGrid(const CAxisMap* map, const AcDbPolyline& outline, Kind kind, PosInfo& info,
                     PosStringInfo& strings);
    void WalkList(const CAxisMap& map, int listFlag, const AcGePoint3dArray& points, int vertices, Kind kind, int& low,
                  int& high);
    void BuildWalkLists();
    static bool PrefixHolds(const FlatList& list, const AcGePoint3dArray& points);
    const WalkLists* WalkListsOf(const CAxisMap& map) const;
    // A map list's cached borders (null where a line is not cached) and the
    // lines' keys, in list order.
    struct KeyedList {
        std::vector<const CGeBorder*> borders;
        std::vector<bool> keyed;
        std::vector<double> keys;
    };
    KeyedList KeyedListOf(const CAxisMap& map, int listFlag) const;
    static void OrderOf(const KeyedList& keyed, FlatList& list);
    static int AfterSideOf(const KeyedList& list, int listFlag, int index);
    static const CGeBorder* OtherOffsetLine(const KeyedList& list, int index, int step);
    static int SideOf(const CGeBorder& line, const CGeBorder& other);
    static int AfterSideByNeighbour(const KeyedList& list, int listFlag, int index);
    CString NearestLinePosition(const AcDbPolyline& outline, Kind kind, PosStringInfo& strings);
    void BoundingTexts(const AcDbPolyline& outline, CString& left, CString& right, CString& lower, CString& upper);
    void Candidates(const AcGePoint3d& point, bool vertical, CArray<CGeBorder*>& candidates,
                    AcArray<double>& slopes) const;
    CString AroundOf(AcGePoint3d point, const CArray<CGeBorder*>& candidates, const AcArray<double>& slopes, int flag,
                     bool vertical);
    const CGeBorder* BorderOf(AcDbObjectId id) const;
    // The outline's vertices, then p1 and p2: the points of the side test.
    static AcGePoint3dArray TestedPoints(const AcDbPolyline& outline, const AcGePoint3d& p1, const AcGePoint3d& p2);
    static int SideCode(const AcGePoint3dArray& points, int vertices, const CGeBorder* axisLine, int edge);
    static int SideCode(const AcGePoint3dArray& points, int vertices, const CBorderSide& axisLine, int edge);
    // A crossing of a ray with live line `line`, `key` its place along the ray.
    struct Crossing {
        AcGePoint3d point;
        double key;
        int line;
    };
    // Makes the live lines of entities changed since the last cast afresh.
    void RefreshLive();
    int CastRay(const AcGePoint3d& point, const AcGeVector3d& direction, AcDbObjectId& id, double& distance) const;
    // Ray is the index's axis ray of the direction, -1 for another.
    void CrossingsOf(int line, const AcGeRay2d& probe, const AcGeVector3d& direction, int ray,
                     std::vector<Crossing>& crossings) const;
    static CString PairText(const CString& lower, const CString& upper);
    CString WalkTexts(const CAxisMap& map, int listFlag, int low, int high, CString& lowText, CString& highText);
    static CString CombineTexts(const std::vector<std::pair<PosInfo, PosStringInfo>>& parts, PosInfo& info,
                                PosStringInfo& strings);
    static void CombineDirection(const std::vector<std::pair<PosInfo, PosStringInfo>>& parts, int PosInfo::*low,
                                 int PosInfo::*high, CString PosStringInfo::*lowText, CString PosStringInfo::*highText,
                                 PosInfo& info, PosStringInfo& strings);
    void Watch(AcDbDatabase* db);

    static CAxisPosition* m_pInstance;

    CStringArray m_gridNames;
    AcArray<int> m_arcFlags;
    AcArray<int> m_legalFlags;
    CArray<void*> m_maps;
    // Parallel to the grid maps: each map's two lists as flat arrays (the
    // second list at 0, the first at 1); empty for a grid without a map.
    std::vector<WalkLists> m_walkLists;
    AcDbObjectIdArray m_lineIds;
    CArray<CGeBorder*> m_borders;
    std::map<AcDbObjectId, CGeBorder*> m_borderById;
    std::map<CString, AcDbObjectIdArray*> m_idsByGrid;
    // The extents of the axis borders, for the searches that read them, and
    // the live lines of the ray cast.
    CBorderIndex m_index;

    AcDbDatabase* m_db = nullptr;
    std::unique_ptr<Watcher> m_watcher;
    // Cached lines whose entities changed since the live lines were made.
    std::set<AcDbObjectId> m_changed;
    // The ray cast's crossings, cleared by each cast.
    mutable std::vector<Crossing> m_crossings;
};
