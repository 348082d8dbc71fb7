// The entry points by object id and the grid walk over a map.

#include "query/AxisPosition.h"

#include "query/AxisMap.h"

#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"
#include "base/ErrLog.h"
#include "base/Timing.h"
#include "cadbase/QvPoly.h"
#include "kernel/GjOp.h"
#include "kernel/RegisterForCmd.h"
#include "kernel/WQPubFun.h"
#include "project/WQComponentManager.h"
#include "wqui/WQ_UIFunction.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbHandle.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGeContext.h"
#include "arx/ge/AcGeVector2d.h"
#include "mfc/Exception.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

CString HandleText(AcDbObjectId id)
{
    AcDbHandle handle;
    if (!QvFun::cad::Id2Handle(id, handle))
        return CString();
    return QvFun::cad::Handle2Str(handle);
}

} // namespace

CAxisPosition::Kind CAxisPosition::KindOfType(int type)
{
    const int group = type / 100;
    if (group == 1 || group == 3 || group == 6 || type == 501 || type == 502 || type == 704 || type == 705)
        return Kind::Line;
    if (group == 2 || type == 503 || type == 504 || type == 505 || type == 506 || type == 513)
        return Kind::Dot;
    return Kind::Area;
}

CString CAxisPosition::GetGJAxisPos(AcDbObjectId id)
{
    AcDbObjectIdArray ids;
    ids.append(id);
    PosInfo info;
    PosStringInfo strings;
    return Instance()->GetGJAxisPos(ids, info, strings);
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectIdArray& ids, PosInfo& info)
{
    PosStringInfo strings;
    return GetGJAxisPos(ids, info, strings);
}

CString CAxisPosition::GetGJAxisPos(AcDbObjectId id, PosInfo& info)
{
    PosStringInfo strings;
    return GetGJAxisPos(id, info, strings);
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectIdArray& ids, PosInfo& info, PosStringInfo& strings)
{
    std::vector<std::pair<PosInfo, PosStringInfo>> parts;
    for (const AcDbObjectId& id : ids) {
        PosInfo one;
        PosStringInfo texts;
        if (!GetGJAxisPos(id, one, texts).IsEmpty())
            parts.emplace_back(one, texts);
    }
    return AddBracket(CombineTexts(parts, info, strings));
}

CString CAxisPosition::GetGJAxisPos(AcDbObjectId id, PosInfo& info, PosStringInfo& strings)
{
    const CTiming timing(L"CAxisPosition::GetGJAxisPos", true, L"CAxisPosition", false);
    info = PosInfo();
    if (!QvFun::ent::IsObjectValid(id))
        return CString();
    try {
        return AddBracket(PositionOf(id, info, strings));
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    const CString message = L"构件(handle:" + HandleText(id) + L")获取轴网定位消息出错!";
    acutPrintf(L"\n%ls", message.GetString());
    QvCls::oth::CErrLog::Instance()->PrintErrorMsg(message, 0);
    info = PosInfo();
    return CString();
}

CString CAxisPosition::PositionOf(AcDbObjectId id, PosInfo& info, PosStringInfo& strings)
{
    std::vector<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    const CGjOp* owner = nullptr;
    for (const CGjOp* op : ops) {
        if (op != nullptr && op->IsOwnerOf(id)) {
            owner = op;
            break;
        }
    }
    if (owner == nullptr)
        return CString();
    AcDbPolyline outline;
    if (!owner->GetBoundary(id, outline) || outline.numVerts() < 2) {
        WQ_UIFunction::sendErrorMsg(L"boundary信息出错,ID=" + HandleText(id), 1000);
        return CString();
    }
    // A cache of another drawing knows nothing of this one.
    if (DatabaseOf(id) != m_db) {
        strings = PosStringInfo();
        return L",";
    }
    void* map = GetAxisIndex(outline);
    int comId = -1;
    WQPubFun::GetComIdFromObjId(id, comId);
    switch (KindOfType(CWQComponentManager::Instance()->GetComType(comId))) {
    case Kind::Line:
        return map ? GetPosOfLineObj(map, outline, info, strings) : GetPosOfLineObj_Cmn(outline, info, strings);
    case Kind::Dot:
        return map ? GetPosOfDotObj(map, outline, info, strings) : GetPosOfDotObj_Cmn(outline, info, strings);
    case Kind::Area:
        break;
    }
    return map ? GetPosOfAreaObj(map, outline, info, strings) : GetPosOfAreaObj_Cmn(outline, info, strings);
}

CString CAxisPosition::GetPosOfDotObj(void* map, const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings)
{
    return WalkGrid(static_cast<const CAxisMap*>(map), outline, Kind::Dot, info, strings);
}

CString CAxisPosition::GetPosOfLineObj(void* map, const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings)
{
    return WalkGrid(static_cast<const CAxisMap*>(map), outline, Kind::Line, info, strings);
}

CString CAxisPosition::GetPosOfAreaObj(void* map, const AcDbPolyline& outline, PosInfo& info, PosStringInfo& strings)
{
    return WalkGrid(static_cast<const CAxisMap*>(map), outline, Kind::Area, info, strings);
}

CString CAxisPosition::WalkGrid(const CAxisMap* map, const AcDbPolyline& outline, Kind kind, PosInfo& info,
                                PosStringInfo& strings)
{
    if (map == nullptr)
        return CString();
    AcGePoint3d west;
    AcGePoint3d east;
    QvPoly::GetFarPoint(outline, AcGeVector2d(-1, 0), west);
    QvPoly::GetFarPoint(outline, AcGeVector2d(1, 0), east);
    west.z = 0.0;
    east.z = 0.0;
    const AcGePoint3dArray points = TestedPoints(outline, west, east);
    const int vertices = static_cast<int>(outline.numVerts());
    CString second;
    CString first;
    if (!map->GetIds(0).isEmpty()) {
        WalkList(*map, 0, points, vertices, kind, info.nMin2, info.nMax2);
        second = WalkTexts(*map, 0, info.nMin2, info.nMax2, strings.strMin2, strings.strMax2);
    }
    if (!map->GetIds(1).isEmpty()) {
        WalkList(*map, 1, points, vertices, kind, info.nMin1, info.nMax1);
        first = WalkTexts(*map, 1, info.nMin1, info.nMax1, strings.strMin1, strings.strMax1);
    }
    return first + L"," + second;
}

// Lines are visited in map order and "after" a line is taken from the lines
// beside it in that order, so the drawn direction of the lines does not matter.
void CAxisPosition::WalkList(const CAxisMap& map, int listFlag, const AcGePoint3dArray& points, int vertices, Kind kind,
                             int& low, int& high)
{
    low = -1;
    high = kBeyondLast;
    const WalkLists* lists = WalkListsOf(map);
    if (lists == nullptr)
        return;
    const FlatList& list = (*lists)[listFlag == 1 ? 1 : 0];
    const std::vector<WalkEntry>& entries = list.entries;
    const int edge = kind == Kind::Line ? 1 : 0;
    std::size_t start = 0;
    if (list.ordered && PrefixHolds(list, points)) {
        // The first line the component does not lie after; the linear walk
        // would have passed every line before it.
        std::size_t lo = 0;
        std::size_t hi = entries.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (SideCode(points, vertices, entries[mid].side, edge) == entries[mid].after)
                lo = mid + 1;
            else
                hi = mid;
        }
        start = lo;
        low = static_cast<int>(lo) - 1;
    }
    for (std::size_t at = start; at < entries.size(); ++at) {
        const WalkEntry& entry = entries[at];
        if (entry.side.Border() == nullptr)
            continue;
        const int i = static_cast<int>(at);
        const int code = SideCode(points, vertices, entry.side, edge);
        if (code == -1 || code == 1) {
            if (code == entry.after) {
                low = i;
                continue;
            }
            high = i;
            return;
        }
        const bool placed = (code == 0 && kind == Kind::Dot) || (code == 100 && kind != Kind::Area);
        if (placed) {
            low = high = i;
            return;
        }
    }
}

const CAxisPosition::WalkLists* CAxisPosition::WalkListsOf(const CAxisMap& map) const
{
    for (int i = 0; i < m_maps.GetSize() && i < static_cast<int>(m_walkLists.size()); ++i) {
        if (m_maps[i] == &map)
            return &m_walkLists[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

void CAxisPosition::BuildWalkLists()
{
    m_walkLists.assign(static_cast<std::size_t>(m_maps.GetSize()), WalkLists());
    for (int m = 0; m < m_maps.GetSize(); ++m) {
        const auto* map = static_cast<const CAxisMap*>(m_maps[m]);
        if (map == nullptr)
            continue;
        for (int listFlag : {0, 1}) {
            const KeyedList list = KeyedListOf(*map, listFlag);
            FlatList& walk = m_walkLists[static_cast<std::size_t>(m)][static_cast<std::size_t>(listFlag)];
            walk.entries.reserve(list.borders.size());
            for (std::size_t i = 0; i < list.borders.size(); ++i) {
                const int index = static_cast<int>(i);
                const int after = list.borders[i] != nullptr ? AfterSideOf(list, listFlag, index) : 0;
                walk.entries.push_back({CBorderSide(list.borders[i]), after});
            }
            OrderOf(list, walk);
        }
    }
}

// Where a point lies left of or within 1.0 of one line, it lies left of and
// beyond 1.0 from every line before it when the offsets part by more than 2
// plus what the directions' drift and rounding can add; so the side codes
// that equal the after side form a prefix of the list.
void CAxisPosition::OrderOf(const KeyedList& keyed, FlatList& list)
{
    const std::size_t count = keyed.borders.size();
    list.ordered = false;
    if (count < 2)
        return;
    AcGeVector2d first;
    AcGeVector2d normal;
    double previous = 0.0;
    int growing = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const CGeBorder* border = keyed.borders[i];
        if (border == nullptr || border->IsArc() || !keyed.keyed[i])
            return;
        const AcGePoint3d b = border->GetPointBegin();
        const AcGePoint3d e = border->GetPointEnd();
        const AcGeVector2d along(e.x - b.x, e.y - b.y);
        const double length = along.length();
        if (b.z != e.z || !(length > 0.0) || !std::isfinite(length))
            return;
        const AcGeVector2d unit(along.x / length, along.y / length);
        if (i == 0) {
            first = unit;
            normal = AcGeVector2d(-unit.y, unit.x);
        }
        list.drift = std::max(list.drift, (unit - first).length());
        list.extent = std::max({list.extent, std::fabs(b.x), std::fabs(b.y), std::fabs(e.x), std::fabs(e.y)});
        const double offset = normal.x * b.x + normal.y * b.y;
        if (i > 0) {
            const double step = offset - previous;
            const double keyStep = keyed.keys[i] - keyed.keys[i - 1];
            const int way = step > 0.0 ? 1 : -1;
            if (growing == 0)
                growing = way;
            if (way != growing || std::fabs(keyStep) <= AcGeContext::gTol.equalPoint())
                return;
            list.gap = i == 1 ? std::fabs(step) : std::min(list.gap, std::fabs(step));
        }
        previous = offset;
    }
    const int after = growing > 0 ? -1 : 1;
    for (const WalkEntry& entry : list.entries) {
        if (entry.after != after)
            return;
    }
    list.ordered = list.drift <= 1.0e-6 && std::isfinite(list.gap);
}

bool CAxisPosition::PrefixHolds(const FlatList& list, const AcGePoint3dArray& points)
{
    double reach = list.extent;
    for (const AcGePoint3d& p : points) {
        for (double v : {std::fabs(p.x), std::fabs(p.y)}) {
            if (!(v <= reach))
                reach = v;
        }
    }
    // |p - b| of a tested point and a line's start is below 3 reach.
    const double slack = 4.0 * list.drift * (3.0 * reach) + 1.0e-9 * (3.0 * reach) + 1.0e-9;
    return list.gap > 2.0 + 2.0 * slack;
}

// The key of a line is the one CAxisMap::KeyOf answers: from the first list
// that holds it, at its first place there.
CAxisPosition::KeyedList CAxisPosition::KeyedListOf(const CAxisMap& map, int listFlag) const
{
    std::map<AcDbObjectId, double> keyById;
    for (int flag : {1, 0}) {
        const AcDbObjectIdArray& ids = map.GetIds(flag);
        const std::vector<double>& keys = map.GetKeys(flag);
        for (int i = 0; i < ids.length() && i < static_cast<int>(keys.size()); ++i)
            keyById.emplace(ids[i], keys[static_cast<std::size_t>(i)]);
    }
    KeyedList list;
    for (const AcDbObjectId& id : map.GetIds(listFlag)) {
        const auto key = keyById.find(id);
        list.borders.push_back(BorderOf(id));
        list.keyed.push_back(key != keyById.end());
        list.keys.push_back(key != keyById.end() ? key->second : 0.0);
    }
    return list;
}

// The side code (-1 left, 1 right) of the side the lines after this one lie
// on. Pieces of one broken line share its offset and lie on its extension,
// so they say nothing: the side is that of the first later line at another
// offset or, when every later line shares this one's, the opposite of the
// nearest earlier one at another offset.
int CAxisPosition::AfterSideOf(const KeyedList& list, int listFlag, int index)
{
    const CGeBorder& line = *list.borders[static_cast<std::size_t>(index)];
    if (const CGeBorder* later = OtherOffsetLine(list, index, 1))
        return SideOf(line, *later);
    if (const CGeBorder* earlier = OtherOffsetLine(list, index, -1))
        return -SideOf(line, *earlier);
    return AfterSideByNeighbour(list, listFlag, index);
}

// The nearest cached line from the index in the step's direction (1 later,
// -1 earlier) whose key differs from the index's.
const CGeBorder* CAxisPosition::OtherOffsetLine(const KeyedList& list, int index, int step)
{
    if (!list.keyed[static_cast<std::size_t>(index)])
        return nullptr;
    const double key = list.keys[static_cast<std::size_t>(index)];
    const double tol = AcGeContext::gTol.equalPoint();
    const int count = static_cast<int>(list.borders.size());
    for (int j = index + step; j >= 0 && j < count; j += step) {
        const auto at = static_cast<std::size_t>(j);
        if (list.borders[at] != nullptr && list.keyed[at] && std::fabs(list.keys[at] - key) > tol)
            return list.borders[at];
    }
    return nullptr;
}

// The side code of the middle of the other line.
int CAxisPosition::SideOf(const CGeBorder& line, const CGeBorder& other)
{
    const AcGePoint3d b = other.GetPointBegin();
    const AcGePoint3d e = other.GetPointEnd();
    return line.IsLeft(AcGePoint3d((b.x + e.x) / 2.0, (b.y + e.y) / 2.0, 0.0)) ? -1 : 1;
}

// A list of one offset: the side of the successor, or the opposite of the
// predecessor's for the last line.
int CAxisPosition::AfterSideByNeighbour(const KeyedList& list, int listFlag, int index)
{
    const auto at = static_cast<std::size_t>(index);
    const bool hasNext = at + 1 < list.borders.size();
    const CGeBorder* neighbour = nullptr;
    if (hasNext)
        neighbour = list.borders[at + 1];
    else if (index > 0)
        neighbour = list.borders[at - 1];
    if (neighbour == nullptr) // drawn in the map's direction: depths eastward, bays northward
        return listFlag == 0 ? -1 : 1;
    const int side = SideOf(*list.borders[at], *neighbour);
    return hasNext ? side : -side;
}
