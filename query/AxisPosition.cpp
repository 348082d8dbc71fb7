#include "query/AxisPosition.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "grid/GeAxis.h"
#include "query/AxisMap_Line.h"

#include "base/QvCommon.h"
#include "cadbase/GeArea.h"
#include "cadbase/QvCadCommon.h"
#include "kernel/GeLineOpr.h"
#include "kernel/WQPubFun.h"
#include "vemo/QvFunEnt.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeCircArc2d.h"
#include "arx/ge/AcGeLineSeg2d.h"
#include "arx/ge/AcGeRay2d.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <span>

namespace {

const wchar_t* const kAxisLayer = L"QV_轴网";
const double kParallelTolerance = 0.017453292519943295; // one degree

} // namespace

// Clears the cache when its database is destroyed, and notes the cached
// lines whose entities change so that the ray cast reads them anew.
class CAxisPosition::Watcher : public AcDbDatabaseReactor {
public:
    explicit Watcher(CAxisPosition& owner) : m_owner(owner) {}
    void objectModified(const AcDbDatabase* database, const AcDbObject* object) override { Changed(database, object); }
    void objectErased(const AcDbDatabase* database, const AcDbObject* object, bool) override
    {
        Changed(database, object);
    }
    void goodbye(const AcDbDatabase* database) override
    {
        if (database != m_owner.m_db)
            return;
        m_owner.m_db = nullptr; // no reactor to remove from a database that goes
        m_owner.ClearInfo();
    }

private:
    void Changed(const AcDbDatabase* database, const AcDbObject* object)
    {
        if (database != m_owner.m_db || object == nullptr)
            return;
        const AcDbObjectId id = object->objectId();
        if (m_owner.m_borderById.count(id) != 0)
            m_owner.m_changed.insert(id);
    }

    CAxisPosition& m_owner;
};

CAxisPosition* CAxisPosition::m_pInstance = nullptr;

CAxisPosition* CAxisPosition::Instance()
{
    if (m_pInstance == nullptr)
        m_pInstance = new CAxisPosition();
    return m_pInstance;
}

void CAxisPosition::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CAxisPosition::RegenDbAxis(AcDbDatabase* db) { Instance()->RegetAllAxis(db); }

CAxisPosition::CAxisPosition() : m_watcher(std::make_unique<Watcher>(*this)) {}

CAxisPosition::~CAxisPosition() { ClearInfo(); }

void CAxisPosition::ClearInfo()
{
    if (m_db != nullptr)
        m_db->removeReactor(m_watcher.get());
    m_db = nullptr;
    m_gridNames.RemoveAll();
    for (int i = 0; i < m_maps.GetSize(); ++i)
        delete static_cast<CAxisMap*>(m_maps[i]);
    m_maps.RemoveAll();
    m_walkLists.clear();
    m_arcFlags.removeAll();
    m_legalFlags.removeAll();
    m_lineIds.removeAll();
    for (int i = 0; i < m_borders.GetSize(); ++i)
        delete m_borders[i];
    m_borders.RemoveAll();
    m_borderById.clear();
    m_index.Clear();
    m_changed.clear();
    DeleteAllMapValues();
}

void CAxisPosition::DeleteAllMapValues()
{
    for (auto& entry : m_idsByGrid)
        delete entry.second;
    m_idsByGrid.clear();
}

void CAxisPosition::RegetAllAxis(AcDbDatabase* db)
{
    AcDbObjectIdArray ids;
    CStringArray layers;
    layers.Add(kAxisLayer);
    WQPubFun::GetObjsOnLayer(db, layers, ids);
    RegetAllAxis(db, ids);
}

void CAxisPosition::RegetAllAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids)
{
    ClearInfo();
    if (db == nullptr)
        return;
    Watch(db);
    for (const AcDbObjectId& id : ids) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
        if (border.IsNull())
            continue;
        auto* copy = new CGeBorder(border);
        m_lineIds.append(id);
        m_borders.Add(copy);
        m_borderById[id] = copy;
    }
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> extents;
    for (int i = 0; i < m_borders.GetSize(); ++i) {
        extents.emplace_back();
        m_borders[i]->GetGeomExtents(extents.back().first, extents.back().second, 0.0);
    }
    m_index.Build(extents, kSearchBand);
    std::vector<CGeBorder> live;
    live.reserve(static_cast<std::size_t>(m_borders.GetSize()));
    for (int i = 0; i < m_borders.GetSize(); ++i)
        live.push_back(*m_borders[i]);
    m_index.SetLive(std::move(live));
    for (const AcDbObjectId& id : m_lineIds) {
        CQVEntBase tag;
        if (!tag.ReadAll(id) || tag.GetAppName().IsEmpty())
            continue;
        const CString name = tag.GetAppName();
        const int arc = tag.IsArcAxisLine() ? 1 : 0;
        int index = qvcommon::LookUpStringArray(m_gridNames, name);
        if (index < 0) {
            index = m_gridNames.Add(name);
            m_arcFlags.append(arc);
            m_legalFlags.append(1);
            m_idsByGrid[name] = new AcDbObjectIdArray();
        } else if (m_arcFlags[index] != arc) {
            SetLegalAxis(index, 0);
        }
        m_idsByGrid[name]->append(id);
    }
    // Arc grids keep no map: they are placed by the nearest lines.
    for (int i = 0; i < m_gridNames.GetSize(); ++i) {
        CAxisMap* map = nullptr;
        if (GetLegalAxis(i) && m_arcFlags[i] == 0) {
            map = new CAxisMap_Line();
            if (!map->BuildByIds(m_gridNames[i], *m_idsByGrid[m_gridNames[i]])) {
                delete map;
                map = nullptr;
            }
        }
        m_maps.Add(map);
    }
    BuildWalkLists();
}

void CAxisPosition::Watch(AcDbDatabase* db)
{
    m_db = db;
    db->addReactor(m_watcher.get());
}

void CAxisPosition::GetAllAxisLines(AcDbObjectIdArray& ids)
{
    CQVAxis drawer;
    drawer.CollectGridEntities(ids);
}

int CAxisPosition::GetAxisLineType(AcDbObjectId id)
{
    CQVEntBase tag;
    if (!tag.ReadAll(id))
        return -1;
    const int kind = tag.kindFlags;
    if (kind & CGeAxis::kBaySides)
        return 1;
    if (kind & CGeAxis::kArcGroup)
        return 1;
    if (kind & CGeAxis::kDepthSides)
        return 0;
    if (kind & CGeAxis::kRadialGroup)
        return 0;
    return -1;
}

CString CAxisPosition::GetAxisOf(AcDbObjectId id)
{
    CQVEntBase tag;
    return tag.ReadAll(id) ? tag.GetAppName() : CString();
}

CString CAxisPosition::GetAxisNumOf(AcDbObjectId id)
{
    CQVEntBase tag;
    return tag.ReadAll(id) ? tag.GetAxisNum() : CString();
}

void CAxisPosition::SetLegalAxis(int index, int value) { m_legalFlags[index] = value; }

int CAxisPosition::GetLegalAxis(int index) { return m_legalFlags[index]; }

int CAxisPosition::IndexOfMax(const AcArray<int>& values)
{
    int best = -1;
    for (int i = 0; i < values.length(); ++i) {
        if (best < 0 || values[i] > values[best])
            best = i;
    }
    return best;
}

int CAxisPosition::IndexOfMin(const AcArray<double>& values)
{
    int best = -1;
    for (int i = 0; i < values.length(); ++i) {
        if (best < 0 || values[i] < values[best])
            best = i;
    }
    return best;
}

const CGeBorder* CAxisPosition::BorderOf(AcDbObjectId id) const
{
    const auto found = m_borderById.find(id);
    return found != m_borderById.end() ? found->second : nullptr;
}

void CAxisPosition::RefreshLive()
{
    if (m_changed.empty())
        return;
    std::map<AcDbObjectId, int> indexById;
    for (int i = 0; i < m_lineIds.length(); ++i)
        indexById.emplace(m_lineIds[i], i);
    std::vector<std::pair<int, CGeBorder>> changes;
    for (const AcDbObjectId& id : m_changed) {
        const auto found = indexById.find(id);
        if (found != indexById.end())
            changes.emplace_back(found->second, CGeLineOpr::Instance()->CreateBorder(id));
    }
    m_changed.clear();
    m_index.ReplaceLive(changes);
}

int CAxisPosition::GetLineAround(AcGePoint3d point, AcGeVector3d direction, AcDbObjectId& id, double& distance)
{
    RefreshLive();
    return CastRay(point, direction, id, distance);
}

// The nearest crossing along the ray: the least key, the first line in
// cache order on equal keys and a line's first crossing. A ray along x or y
// reads the index's cells nearest first and stops once no later cell can
// hold a nearer crossing; another reads every line.
int CAxisPosition::CastRay(const AcGePoint3d& point, const AcGeVector3d& direction, AcDbObjectId& id,
                           double& distance) const
{
    const AcGeRay2d ray(AcGePoint2d(point.x, point.y), AcGeVector2d(direction.x, direction.y));
    std::vector<Crossing>& crossings = m_crossings; // kept for its capacity
    crossings.clear();
    const std::size_t none = std::numeric_limits<std::size_t>::max();
    std::size_t best = none;
    auto nearest = [&crossings, &best, none](std::size_t from) {
        for (std::size_t i = from; i < crossings.size(); ++i) {
            const Crossing& c = crossings[i];
            if (best == none || c.key < crossings[best].key ||
                (c.key == crossings[best].key && c.line < crossings[best].line))
                best = i;
        }
    };
    const bool flat = direction.z == 0.0;
    const int axis = flat && direction.y == 0.0 && direction.x != 0.0   ? 0
                     : flat && direction.x == 0.0 && direction.y != 0.0 ? 1
                                                                        : -1;
    if (axis < 0) {
        for (int i = 0; i < m_index.LiveCount(); ++i)
            CrossingsOf(i, ray, direction, -1, crossings);
        nearest(0);
    } else {
        const int sign = direction[axis] > 0.0 ? 1 : -1;
        // The index's own rays, exactly, have their angles kept.
        const int own = 2 * axis + (sign > 0 ? 0 : 1);
        const AcGeVector3d& r = CBorderIndex::kRays[own];
        const int axisRay = direction.x == r.x && direction.y == r.y && direction.z == r.z ? own : -1;
        m_index.NewRound();
        std::span<const int> lines;
        double reach = 0.0;
        for (int k = 0; m_index.Step(CBorderIndex::Lines::kLive, point, axis, sign, k, lines, reach); ++k) {
            const std::size_t from = crossings.size();
            for (int line : lines) {
                if (!m_index.Visited(line) && (axisRay < 0 || m_index.MayMeet(line, point, axisRay)))
                    CrossingsOf(line, ray, direction, axisRay, crossings);
            }
            nearest(from);
            if (best != none && (sign > 0 ? crossings[best].point[axis] < reach : crossings[best].point[axis] > reach))
                break;
        }
    }
    if (best == none)
        return 0;
    id = m_lineIds[crossings[best].line];
    distance = point.distanceTo(crossings[best].point);
    return 1;
}

// A probe that runs along a segment (within a degree of it) meets it nowhere.
void CAxisPosition::CrossingsOf(int line, const AcGeRay2d& probe, const AcGeVector3d& direction, int ray,
                                std::vector<Crossing>& crossings) const
{
    const AcGeCurve2d* curve = m_index.LiveCurve(line);
    if (curve == nullptr)
        return;
    auto add = [&](const AcGePoint2d& at) {
        const AcGePoint3d p(at.x, at.y, 0.0);
        crossings.push_back({p, (p - AcGePoint3d::kOrigin).dotProduct(direction), line});
    };
    if (curve->type() == AcGe::kLineSeg2d) {
        const double angle = ray >= 0 ? m_index.LiveAngle(line, ray) : m_index.LiveDirection(line).angleTo(direction);
        if (angle < kParallelTolerance || angle > kPi - kParallelTolerance)
            return;
        AcGePoint2d at;
        if (static_cast<const AcGeLineSeg2d&>(*curve).intersectWith(probe, at))
            add(at);
    } else if (curve->type() == AcGe::kCircArc2d) {
        int count = 0;
        AcGePoint2d a;
        AcGePoint2d b;
        if (static_cast<const AcGeCircArc2d&>(*curve).intersectWith(probe, count, a, b)) {
            for (int k = 0; k < count; ++k)
                add(k == 0 ? a : b);
        }
    }
}

void* CAxisPosition::GetAxisIndex(AcGePoint3d point)
{
    RefreshLive();
    // The ray behind is cast only when the one ahead finds nothing, and y
    // only when x found a line: the others' answers would go unread.
    AcDbObjectId found[4];
    for (int i = 0; i < 4; ++i) {
        if ((i % 2 == 1 && !found[i - 1].isNull()) || (i == 2 && found[0].isNull() && found[1].isNull()))
            continue;
        double distance = 0.0;
        CastRay(point, CBorderIndex::kRays[i], found[i], distance);
    }
    const AcDbObjectId x = found[0].isNull() ? found[1] : found[0];
    const AcDbObjectId y = found[2].isNull() ? found[3] : found[2];
    if (x.isNull() || y.isNull())
        return nullptr;
    // The vote of the two candidates by grid name: the x candidate's grid
    // gets one vote at least and wins ties, so the y candidate's tag is read
    // only when the x candidate names no grid.
    CString winner = GetAxisOf(x);
    if (winner.IsEmpty())
        winner = GetAxisOf(y);
    if (winner.IsEmpty())
        return nullptr;
    const int index = qvcommon::LookUpStringArray(m_gridNames, winner);
    return index >= 0 && index < m_maps.GetSize() ? m_maps[index] : nullptr;
}

void* CAxisPosition::GetAxisIndex(const AcDbPolyline& outline)
{
    if (outline.numVerts() == 0)
        return nullptr;
    AcDbObjectIdArray crossing;
    CrossingLines(outline, crossing, true);
    if (!crossing.isEmpty()) {
        const int index = qvcommon::LookUpStringArray(m_gridNames, GetAxisOf(crossing.first()));
        if (index >= 0 && index < m_maps.GetSize())
            return m_maps[index];
    }
    AcGePoint3d first;
    outline.getPointAt(0, first);
    return GetAxisIndex(AcGePoint3d(first.x, first.y, 0.0));
}

void CAxisPosition::GetLineIntersectWith(const AcDbPolyline& outline, AcDbObjectIdArray& ids) const
{
    CrossingLines(outline, ids, false);
}

void CAxisPosition::CrossingLines(const AcDbPolyline& outline, AcDbObjectIdArray& ids, bool firstOnly) const
{
    if (m_borders.GetSize() == 0)
        return;
    AcDbExtents extents;
    if (outline.getGeomExtents(extents) != Acad::eOk)
        return;
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    CGeArea area;
    bool read = false;                       // the outline is read as an area at its first candidate
    const AcGeVector3d reach(1.5, 1.5, 0.0); // beyond the range test's 1.0
    for (int i : m_index.Within(low - reach, high + reach)) {
        const CGeBorder& border = *m_borders[i];
        AcGePoint3d min;
        AcGePoint3d max;
        border.GetGeomExtents(min, max, 0.0);
        if (!CGeLineOpr::IsRangeInsect(min.x, max.x, low.x, high.x, 1, 1.0) ||
            !CGeLineOpr::IsRangeInsect(min.y, max.y, low.y, high.y, 1, 1.0))
            continue;
        if (!read) {
            area.ResignFrom(outline);
            read = true;
        }
        for (int k = 0; k < area.GetBorderCount(); ++k) {
            int count = 0;
            AcGePoint3d a;
            AcGePoint3d b;
            if (border.IntersectWith(*area.GetBorder(k), count, a, b, 1.0) && count > 0) {
                ids.append(border.GetAttachObj());
                if (firstOnly)
                    return;
                break;
            }
        }
    }
}

AcDbDatabase* CAxisPosition::DatabaseOf(AcDbObjectId id) { return QvFun::ent::GetDbFromId(id); }
