#include "query/AxisMap_Line.h"

#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/GeAxis.h"

#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"

#include <algorithm>
#include <cmath>

namespace {

const double kParallelTolerance = 0.017453292519943295; // one degree

// The line's direction as an angle in [0, pi): parallel and antiparallel
// lines share it.
double AxisAngle(const AcGeLine3d& line)
{
    const AcGeVector3d d = line.direction();
    double angle = std::atan2(d.y, d.x);
    if (angle < 0.0)
        angle += kPi;
    return angle >= kPi ? angle - kPi : angle;
}

bool OpenLine(AcDbObjectId id, AcGeLine3d& line)
{
    TQvAcDbOpenAcTion<AcDbLine> open;
    AcDbLine* entity = nullptr;
    if (open.OpenObject(entity, id, AcDb::kForRead, false, L"AxisMap_Line", __LINE__) != Acad::eOk)
        return false;
    line.set(entity->startPoint(), entity->endPoint());
    return true;
}

} // namespace

CAxisMap_Line::CAxisMap_Line() : m_bayDirection(0, 0, 0), m_depthDirection(0, 0, 0) {}

CAxisMap_Line::~CAxisMap_Line() = default;

int CAxisMap_Line::GetMapType() const { return 1; }

int CAxisMap_Line::BuildByName(CString name)
{
    m_name = name;
    return BuildByIds(name, CollectAxisLines(name));
}

int CAxisMap_Line::BuildByIds(CString name, const AcDbObjectIdArray& ids)
{
    m_name = name;
    Clear();
    const Families families = SelectFamilies(ids, CGeAxis::kBayAxisLine, CGeAxis::kDepthAxisLine);
    const Lines bays = OpenLines(families.first);
    const Lines depths = OpenLines(families.second);
    const int bayRef = ReferenceIndex(bays.geometry);
    const int depthRef = ReferenceIndex(depths.geometry);
    if (bayRef < 0 || depthRef < 0)
        return 0;
    const AcGeLine3d& bayLine = bays.geometry[static_cast<std::size_t>(bayRef)];
    const AcGeLine3d& depthLine = depths.geometry[static_cast<std::size_t>(depthRef)];
    m_bayDirection = bayLine.direction();
    m_depthDirection = depthLine.direction();
    AcGePoint3d origin(0, 0, 0);
    if (!depthLine.intersectWith(bayLine, origin))
        origin.set(0, 0, 0);
    AppendSorted(1, bays, depthLine, origin);
    AppendSorted(0, depths, bayLine, origin);
    return 1;
}

CAxisMap_Line::Lines CAxisMap_Line::OpenLines(const Family& family)
{
    Lines lines;
    for (int i = 0; i < family.ids.length(); ++i) {
        AcGeLine3d line;
        if (!OpenLine(family.ids[i], line))
            continue;
        lines.ids.append(family.ids[i]);
        lines.numbers.push_back(family.numbers[static_cast<std::size_t>(i)]);
        lines.geometry.push_back(line);
    }
    return lines;
}

void CAxisMap_Line::AppendSorted(int listFlag, const Lines& lines, const AcGeLine3d& reference,
                                 const AcGePoint3d& origin)
{
    const std::vector<double> keys = OffsetKeys(lines.geometry, reference, origin);
    for (int i : AscendingOrder(keys))
        Append(listFlag, lines.ids[i], lines.numbers[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(i)]);
}

std::vector<double> CAxisMap_Line::OffsetKeys(const std::vector<AcGeLine3d>& lines, const AcGeLine3d& reference,
                                              const AcGePoint3d& origin)
{
    std::vector<double> keys;
    keys.reserve(lines.size());
    const AcGeVector3d direction = reference.direction();
    for (const AcGeLine3d& line : lines) {
        AcGePoint3d crossing(0, 0, 0);
        if (!line.intersectWith(reference, crossing))
            crossing.set(0, 0, 0);
        keys.push_back(SignedLength(crossing - origin, direction));
    }
    return keys;
}

int CAxisMap_Line::ReferenceIndex(const std::vector<AcGeLine3d>& lines)
{
    // Votes of a line: the other lines within the tolerance of its angle,
    // counted on the angles sorted round the half turn.
    const int n = static_cast<int>(lines.size());
    std::vector<double> angles;
    for (const AcGeLine3d& line : lines)
        angles.push_back(AxisAngle(line));
    const std::vector<int> order = AscendingOrder(angles);
    // k runs over three turns of the sorted angles; the centre over the middle one.
    auto angleAt = [&](int k) {
        return angles[static_cast<std::size_t>(order[static_cast<std::size_t>(k % n)])] + (k / n) * kPi;
    };
    std::vector<int> votes(static_cast<std::size_t>(n), 0);
    int lo = 0;
    int hi = 0;
    for (int k = n; k < 2 * n; ++k) {
        const double a = angleAt(k);
        lo = std::max(lo, k - n + 1);
        while (a - angleAt(lo) >= kParallelTolerance)
            ++lo;
        hi = std::max(hi, k);
        while (hi + 1 <= k + n - 1 && angleAt(hi + 1) - a < kParallelTolerance)
            ++hi;
        votes[static_cast<std::size_t>(order[static_cast<std::size_t>(k - n)])] = hi - lo;
    }
    int best = -1;
    for (int i = 0; i < n; ++i) {
        if (votes[static_cast<std::size_t>(i)] > 0 &&
            (best < 0 || votes[static_cast<std::size_t>(i)] > votes[static_cast<std::size_t>(best)]))
            best = i;
    }
    return best;
}

int CAxisMap_Line::ChooseReferenceLine(const AcDbObjectIdArray& ids, AcDbObjectId& reference)
{
    std::vector<AcGeLine3d> lines;
    for (const AcDbObjectId& id : ids) {
        AcGeLine3d line;
        GetGeLine(id, line);
        lines.push_back(line);
    }
    const int index = ReferenceIndex(lines);
    if (index < 0)
        return 0;
    reference = ids[index];
    return 1;
}

void CAxisMap_Line::SortLinesByOffset(const AcDbObjectIdArray& ids, const AcGeLine3d& reference,
                                      const AcGePoint3d& origin, AcDbObjectIdArray& sorted)
{
    std::vector<AcGeLine3d> lines;
    for (const AcDbObjectId& id : ids) {
        AcGeLine3d line;
        GetGeLine(id, line);
        lines.push_back(line);
    }
    for (int i : AscendingOrder(OffsetKeys(lines, reference, origin)))
        sorted.append(ids[i]);
}

double CAxisMap_Line::SignedLength(const AcGeVector3d& offset, const AcGeVector3d& direction)
{
    const double length = offset.length();
    if (length == 0.0)
        return 0.0;
    return offset.angleTo(direction) < kPi / 2.0 ? length : -length;
}

CString CAxisMap_Line::WalkByOffset(CString start, double offset, double& rest) const
{
    int index = -1;
    int flag = -1;
    if (!LocateNumber(start, index, flag)) {
        rest = offset;
        return start;
    }
    return WalkList(index, flag, offset, rest);
}

int CAxisMap_Line::GetDirection1(AcGeVector3d& direction, int index) const
{
    return GetDirection(m_ids1, direction, index);
}

int CAxisMap_Line::GetDirection2(AcGeVector3d& direction, int index) const
{
    return GetDirection(m_ids2, direction, index);
}

int CAxisMap_Line::GetDirection(const AcDbObjectIdArray& ids, AcGeVector3d& direction, int index) const
{
    AcGeLine3d line;
    if (ids.isEmpty() || !OpenLine(ids[index], line))
        return 0;
    direction = line.direction();
    return 1;
}

double CAxisMap_Line::GetSpacing(AcDbObjectId a, AcDbObjectId b) const
{
    int flagA = -1;
    int flagB = -1;
    double keyA = 0.0;
    double keyB = 0.0;
    if (KeyOf(a, flagA, keyA) && KeyOf(b, flagB, keyB) && flagA == flagB)
        return std::fabs(keyB - keyA);
    AcGePoint3d midA;
    AcGePoint3d midB;
    GetMidPoint(a, midA);
    GetMidPoint(b, midB);
    return midA.distanceTo(midB);
}

int CAxisMap_Line::GetMidPoint(AcDbObjectId id, AcGePoint3d& mid)
{
    TQvAcDbOpenAcTion<AcDbLine> open;
    AcDbLine* entity = nullptr;
    if (open.OpenObject(entity, id, AcDb::kForRead, false, L"AxisMap_Line", __LINE__) != Acad::eOk)
        return 0;
    const AcGePoint3d s = entity->startPoint();
    const AcGePoint3d e = entity->endPoint();
    mid.set((s.x + e.x) / 2.0, (s.y + e.y) / 2.0, (s.z + e.z) / 2.0);
    return 1;
}

void CAxisMap_Line::GetGeLine(AcDbObjectId id, AcGeLine3d& line) { OpenLine(id, line); }
