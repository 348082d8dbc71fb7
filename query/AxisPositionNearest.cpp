// Positions from the nearest cached axis lines, for components outside
// every mapped grid, and the side test of an outline against one line.

#include "query/AxisPosition.h"

#include "drawing/QvAcDbOpenAcTion.h"

#include "base/QvCommon.h"
#include "cadbase/GeArea.h"
#include "cadbase/QvPoly.h"
#include "kernel/GeLineOpr.h"

#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

const wchar_t* const kOutside = L"外";
// Half the span AroundOf looks over; a crossing this far from the point or farther bounds nothing.
const double kSearchReach = 99999999.0;
// Slopes beyond this, about 85 degrees from the x axis, drop out of the vertical search.
// Candidates and AroundOf must test the same limit, or a walk could end on a line that AroundOf
// then ignores.
const double kSteepSlope = 11.43;
// A ray hit nearer than this gives the bare number; a farther one is at best a fallback with the
// suffix.
const double kNearRay = 15000.0;
// Crossings of a search line lie within the host's tolerance of the border,
// far inside this share of its coordinates.
const double kMeetMargin = 1.0e-6;

// Arcs answer 0 and so pass the steepness test. Ends with equal x would divide by zero, so they
// get a value far above kSteepSlope.
double SlopeOf(const CGeBorder& border)
{
    if (border.IsArc())
        return 0.0;
    const AcGePoint3d s = border.GetPointBegin();
    const AcGePoint3d e = border.GetPointEnd();
    if (qvcommon::CompareDbl(s.x, e.x) == 0)
        return 1000000.0;
    return (s.y - e.y) / (s.x - e.x);
}

// The range of the border along x (axis 0) or y (axis 1).
void RangeOf(const CGeBorder& border, int axis, double& low, double& high)
{
    // An arc can bulge past both of its ends, so its range comes from the extents and not from the
    // end points.
    if (border.IsArc()) {
        const AcDbExtents box = border.getGeomExtents();
        low = box.minPoint()[axis];
        high = box.maxPoint()[axis];
        return;
    }
    const double a = border.GetPointBegin()[axis];
    const double b = border.GetPointEnd()[axis];
    low = std::min(a, b);
    high = std::max(a, b);
}

// Keeps the order of the corners, which matters: SideCode pairs vertex 0 with 1 and vertex 2 with
// 3.
void Rectangle(const AcGePoint3d corners[4], AcDbPolyline& outline)
{
    for (unsigned int i = 0; i < 4; ++i)
        outline.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
    outline.setClosed(true);
}

} // namespace

// Flag 1 asks for the line on the low side of p1, flag 0 for the one on the high side of p2. Axis
// lines between the two points therefore do not become bounds.
void CAxisPosition::GetNearAxisNumHorn(AcGePoint3d p1, AcGePoint3d p2, CString& left, CString& right)
{
    CArray<CGeBorder*> candidates;
    AcArray<double> slopes;
    Candidates(p1, false, candidates, slopes);
    left = GetAroundHorn(p1, candidates, slopes, 1);
    // Candidates appends to both arrays, and slopes[i] belongs to candidates[i], so both are
    // emptied together before the second search.
    candidates.RemoveAll();
    slopes.removeAll();
    Candidates(p2, false, candidates, slopes);
    right = GetAroundHorn(p2, candidates, slopes, 0);
}

// Here p2 is the lower point and p1 the upper one, the reverse of the low-to-high order in the
// horizontal search.
void CAxisPosition::GetNearAxisNumVert(AcGePoint3d p1, AcGePoint3d p2, CString& upper, CString& lower)
{
    CArray<CGeBorder*> candidates;
    AcArray<double> slopes;
    Candidates(p2, true, candidates, slopes);
    lower = GetAroundVert(p2, candidates, slopes, 1);
    candidates.RemoveAll();
    slopes.removeAll();
    Candidates(p1, true, candidates, slopes);
    upper = GetAroundVert(p1, candidates, slopes, 0);
}

// The cached borders that may bound the search through the point, along x
// or (vertical) along y: those whose range across the search, widened by
// the search band, holds the point and which the search line may meet. Of
// them only the ones filed in the cells
// walked out from the point on each side until that side holds a crossing
// nearer than any border not yet met can give; a border crossing within 1.0
// of the point is always among them. In cache order, with their slopes.
void CAxisPosition::Candidates(const AcGePoint3d& point, bool vertical, CArray<CGeBorder*>& candidates,
                               AcArray<double>& slopes) const
{
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const double at = point[along];
    std::vector<int> met;
    // One round serves both directions, so a border handled on the first side is skipped on the
    // second and enters the list once. Its crossings then do not help to end the second walk,
    // which can only make that walk longer, not lose a line.
    m_index.NewRound();
    for (int sign : {1, -1}) {
        std::span<const int> lines;
        double reach = 0.0;
        bool found = false;
        double nearest = 0.0;
        for (int k = 0; m_index.Step(CBorderIndex::Lines::kCached, point, along, sign, k, lines, reach); ++k) {
            for (int i : lines) {
                if (m_index.Visited(i))
                    continue;
                const CGeBorder& border = *m_borders[i];
                double low = 0.0;
                double high = 0.0;
                RangeOf(border, across, low, high);
                if (!(point[across] >= low - kSearchBand && point[across] <= high + kSearchBand))
                    continue;
                // A border that the search line cannot meet bounds nothing.
                const double margin = kMeetMargin * (1.0 + std::max({std::fabs(low), std::fabs(high)}));
                if (point[across] < low - margin || point[across] > high + margin)
                    continue;
                // Recorded before the steepness test, so a steep line still reaches the candidate
                // list. Its crossings just must not end the walk, because AroundOf passes over
                // them in a vertical search.
                met.push_back(i);
                const double slope = SlopeOf(border);
                if (vertical && (slope > kSteepSlope || slope < -kSteepSlope))
                    continue;
                AcGePoint3d a;
                AcGePoint3d b;
                const int count = vertical ? border.GetVertPt(point, a, b) : border.GetHorizonPt(point, a, b);
                const double hits[2] = {a[along], b[along]};
                for (int h = 0; h < count && h < 2; ++h) {
                    const double v = hits[h];
                    // Multiplying by sign lets one test serve both directions: a crossing counts
                    // when it lies strictly on the walked side and is closer than the best so far.
                    if (sign * (v - at) > 0.0 && (!found || sign * (v - nearest) < 0.0)) {
                        found = true;
                        nearest = v;
                    }
                }
            }
            // Stops once the best crossing lies short of the reach of the cells walked. Upward
            // from 0, a crossing at 3000 with a reach of 4000 gives 3000 - 4000 < 0 and ends the
            // walk; a crossing at 5000 goes on to the next cells.
            if (found && sign * (nearest - reach) < 0.0)
                break;
        }
    }
    // The walk meets borders in cell order. Sorting by index restores cache order, on which
    // AroundOf depends for ties: of crossings equally far away the first border wins, of those
    // within 1.0 of the point the last.
    std::sort(met.begin(), met.end());
    for (int i : met) {
        candidates.Add(m_borders[i]);
        slopes.append(SlopeOf(*m_borders[i]));
    }
}

CString CAxisPosition::GetAroundHorn(AcGePoint3d point, const CArray<CGeBorder*>& candidates,
                                     const AcArray<double>& slopes, int flag)
{
    return AroundOf(point, candidates, slopes, flag, false);
}

CString CAxisPosition::GetAroundVert(AcGePoint3d point, const CArray<CGeBorder*>& candidates,
                                     const AcArray<double>& slopes, int flag)
{
    return AroundOf(point, candidates, slopes, flag, true);
}

// Finds the nearest crossing on each side of the point, then prefers the side asked for: flag 1
// the low one, any other value the high one. The slopes must run parallel to the candidates. With
// no crossing on either side the text is empty.
CString CAxisPosition::AroundOf(AcGePoint3d point, const CArray<CGeBorder*>& candidates, const AcArray<double>& slopes,
                                int flag, bool vertical)
{
    const int axis = vertical ? 1 : 0;
    const double at = point[axis];
    double lowLimit = at - kSearchReach;
    double highLimit = at + kSearchReach;
    const CGeBorder* lowBorder = nullptr;
    const CGeBorder* highBorder = nullptr;
    for (int i = 0; i < candidates.GetSize(); ++i) {
        if (vertical && (slopes[i] > kSteepSlope || slopes[i] < -kSteepSlope))
            continue;
        AcGePoint3d a;
        AcGePoint3d b;
        const int count = vertical ? candidates[i]->GetVertPt(point, a, b) : candidates[i]->GetHorizonPt(point, a, b);
        const AcGePoint3d hits[2] = {a, b};
        for (int k = 0; k < count; ++k) {
            const double v = hits[k][axis];
            // A line through the point bounds it on both sides. Setting both limits to the point
            // shuts out later ordinary crossings, since none can be above it and below highLimit
            // at once; another border within 1.0 still takes over.
            if (std::fabs(v - at) < 1.0) {
                lowBorder = highBorder = candidates[i];
                lowLimit = highLimit = at;
                break;
            }
            if (v > at && v < highLimit) {
                highLimit = v;
                highBorder = candidates[i];
            } else if (v < at && v > lowLimit) {
                lowLimit = v;
                lowBorder = candidates[i];
            }
        }
    }
    const CGeBorder* own = flag == 1 ? lowBorder : highBorder;
    const CGeBorder* other = flag == 1 ? highBorder : lowBorder;
    // The side asked for gives the plain number; the opposite side stands in with the suffix.
    if (own != nullptr)
        return GetAxisNumOf(own->GetAttachObj());
    if (other != nullptr)
        return GetAxisNumOf(other->GetAttachObj()) + kOutside;
    return CString();
}

void CAxisPosition::BoundingTexts(const AcDbPolyline& outline, CString& left, CString& right, CString& lower,
                                  CString& upper)
{
    AcDbExtents extents;
    outline.getGeomExtents(extents);
    const AcGePoint3d lo = extents.minPoint();
    const AcGePoint3d hi = extents.maxPoint();
    GetNearAxisNumHorn(AcGePoint3d(lo.x, lo.y, lo.z), AcGePoint3d(hi.x, lo.y, 0.0), left, right);
    GetNearAxisNumVert(AcGePoint3d(hi.x, hi.y, hi.z), AcGePoint3d(hi.x, lo.y, 0.0), upper, lower);
    left = FormatAxisNum(left);
    right = FormatAxisNum(right);
    lower = FormatAxisNum(lower);
    upper = FormatAxisNum(upper);
}

CString CAxisPosition::NearestLinePosition(const AcDbPolyline& outline, Kind kind, PosStringInfo& strings)
{
    CString left;
    CString right;
    CString lower;
    CString upper;
    BoundingTexts(outline, left, right, lower, upper);
    strings.strMin1 = left;
    strings.strMax1 = right;
    strings.strMin2 = lower;
    strings.strMax2 = upper;
    if (kind != Kind::Area) {
        AcDbObjectIdArray crossing;
        GetLineIntersectWith(outline, crossing);
        AcDbExtents extents;
        outline.getGeomExtents(extents);
        for (const AcDbObjectId& id : crossing) {
            // A line component must lie along the axis line, with one long side on each side of
            // it. An axis line that merely cuts across is passed over and leaves the bounds alone.
            if (kind == Kind::Line) {
                const CGeBorder* border = BorderOf(id);
                if (border == nullptr || !GetRelationOfEdge(outline, extents.minPoint(), extents.maxPoint(), border))
                    continue;
            }
            const int type = GetAxisLineType(id);
            // Type 1 fills the first pair and type 0 the second. A dot goes through all its
            // crossing lines, so one standing on a grid crossing gets both pairs replaced; of two
            // lines of the same type the later one wins.
            if (type == 1)
                strings.strMin1 = strings.strMax1 = GetAxisNumOf(id);
            else if (type == 0)
                strings.strMin2 = strings.strMax2 = GetAxisNumOf(id);
            // A line component takes its position from the first axis line it lies along, so the
            // other direction keeps its bounds.
            if (kind == Kind::Line)
                break;
        }
    }
    return PairText(strings.strMin1, strings.strMax1) + L"," + PairText(strings.strMin2, strings.strMax2);
}

// The PosInfo argument is left as passed; this and the next two set just the texts.
CString CAxisPosition::GetPosOfDotObj_Cmn(const AcDbPolyline& outline, PosInfo&, PosStringInfo& strings)
{
    return NearestLinePosition(outline, Kind::Dot, strings);
}

CString CAxisPosition::GetPosOfLineObj_Cmn(const AcDbPolyline& outline, PosInfo&, PosStringInfo& strings)
{
    return NearestLinePosition(outline, Kind::Line, strings);
}

CString CAxisPosition::GetPosOfAreaObj_Cmn(const AcDbPolyline& outline, PosInfo&, PosStringInfo& strings)
{
    return NearestLinePosition(outline, Kind::Area, strings);
}

CString CAxisPosition::GetNearAxisNum(AcGePoint3d point, AcGeVector3d direction)
{
    AcDbObjectId id;
    double distance = 0.0;
    const bool found = GetLineAround(point, direction, id, distance) != 0;
    if (found && distance < kNearRay)
        return GetAxisNumOf(id);
    // Taken before the second cast, which overwrites distance and has its own id.
    const CString fallback = found ? GetAxisNumOf(id) + kOutside : CString();
    AcDbObjectId behind;
    if (GetLineAround(point, -direction, behind, distance))
        return GetAxisNumOf(behind) + kOutside;
    return fallback;
}

// Replaces the curve by the rectangle of its extents and places that by the nearest lines. The
// info is reset first, so it holds -1 throughout on failure and on success alike.
CString CAxisPosition::GetObjAxisPos(AcDbObjectId id, PosInfo& info)
{
    info = PosInfo();
    AcDbExtents extents;
    bool isLine = false;
    {
        TQvAcDbOpenAcTion<AcDbCurve> open;
        AcDbCurve* curve = nullptr;
        if (open.OpenObject(curve, id, AcDb::kForRead, false, L"AxisPosition", __LINE__) != Acad::eOk)
            return CString();
        curve->getGeomExtents(extents);
        // Just line entities take the line rule; arcs, polylines and other curves are placed as
        // areas.
        isLine = curve->isKindOf(AcDbLine::desc());
    }
    double x0 = extents.minPoint().x;
    double y0 = extents.minPoint().y;
    double x1 = extents.maxPoint().x;
    double y1 = extents.maxPoint().y;
    // A flat extent is widened by 5.0 each way, so a horizontal line at y = 500 becomes a
    // rectangle from 495 to 505. Without this, its corners would all fall on an axis line at 500
    // and SideCode could not see one long side on each side.
    if (y1 - y0 < 10.0) {
        y0 -= 5.0;
        y1 += 5.0;
    }
    if (x1 - x0 < 10.0) {
        x0 -= 5.0;
        x1 += 5.0;
    }
    // A wide rectangle starts on a long edge, as component outlines do, so
    // that a line lying on an axis line is placed on it.
    const AcGePoint3d wide[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    // Starts at the upper left corner and goes down, so vertices 0 and 1 are the long left side
    // and 2 and 3 the right. A square takes this order too.
    const AcGePoint3d tall[4] = {{x0, y1, 0}, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}};
    AcDbPolyline outline;
    Rectangle(x1 - x0 > y1 - y0 ? wide : tall, outline);
    PosStringInfo strings;
    return isLine ? GetPosOfLineObj_Cmn(outline, info, strings) : GetPosOfAreaObj_Cmn(outline, info, strings);
}

// Tests each pair of cached lines once and collects up to two crossings per pair, with xs holding
// the x of the point at the same index.
int CAxisPosition::CalLessPt(AcGePoint3d& point) const
{
    point = AcGePoint3d(0, 0, 0);
    AcGePoint3dArray points;
    AcArray<double> xs;
    for (int i = 0; i < m_borders.GetSize(); ++i) {
        for (int j = i + 1; j < m_borders.GetSize(); ++j) {
            int count = 0;
            AcGePoint3d a;
            AcGePoint3d b;
            if (!m_borders[i]->IntersectWith(*m_borders[j], count, a, b, 1.0))
                continue;
            for (int k = 0; k < count; ++k) {
                points.append(k == 0 ? a : b);
                xs.append(points.last().x);
            }
        }
    }
    const int k = IndexOfMin(xs);
    // A negative index means that no crossing was collected.
    if (k < 0)
        return 0;
    AcGePoint3d best = points[k];
    for (const AcGePoint3d& p : points) {
        // The leftmost x is the smallest, so the difference is not negative and this keeps a strip
        // 10.0 wide. From (0,500), (4,0) and (6000,-300) the result is (4,0): the last is lower
        // but outside the strip.
        if (p.x - xs[k] < 10.0 && p.y < best.y)
            best = p;
    }
    point = best;
    return 1;
}

// Returns 1 on every path, so the result does not tell an empty cache from one around the origin;
// both leave the point at the origin.
int CAxisPosition::CalMidPt(AcGePoint3d& point) const
{
    point = AcGePoint3d(0, 0, 0);
    bool any = false;
    AcGePoint3d min;
    AcGePoint3d max;
    for (int i = 0; i < m_borders.GetSize(); ++i) {
        if (m_borders[i] == nullptr)
            continue;
        const AcDbExtents box = m_borders[i]->getGeomExtents();
        for (int a = 0; a < 3; ++a) {
            // The first box sets the range outright, so the starting values of min and max do not
            // stretch it.
            min[a] = any ? std::min(min[a], box.minPoint()[a]) : box.minPoint()[a];
            max[a] = any ? std::max(max[a], box.maxPoint()[a]) : box.maxPoint()[a];
        }
        any = true;
    }
    // The origin must lie strictly inside in x and y; one on the edge of the extents still gives
    // the centre. Extents of 1000 to 5000 by 2000 to 4000 give (3000,3000).
    if (!any || (max.x > 0 && min.x < 0 && max.y > 0 && min.y < 0))
        return 1;
    point = AcGePoint3d(min.x + (max.x - min.x) / 2.0, min.y + (max.y - min.y) / 2.0, min.z + (max.z - min.z) / 2.0);
    return 1;
}

// The vertex count goes along separately because the tested points hold two more than the outline
// has.
int CAxisPosition::GetPolyPosition(const AcDbPolyline& outline, AcGePoint3d p1, AcGePoint3d p2,
                                   const CGeBorder* axisLine, int edge) const
{
    return SideCode(TestedPoints(outline, p1, p2), static_cast<int>(outline.numVerts()), axisLine, edge);
}

AcGePoint3dArray CAxisPosition::TestedPoints(const AcDbPolyline& outline, const AcGePoint3d& p1, const AcGePoint3d& p2)
{
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    // The bulges are read but not kept, so a curved edge counts by its end points alone.
    QvPoly::GetPlPtAndBugle(&outline, points, bulges);
    points.append(p1);
    points.append(p2);
    return points;
}

// A point on the line's extension counts by its side; IsLeft of a point on
// the line itself answers "not left", but IsPtOn has taken those first.
int CAxisPosition::SideCode(const AcGePoint3dArray& points, int vertices, const CGeBorder* axisLine, int edge)
{
    if (axisLine == nullptr)
        return 1;
    return SideCode(points, vertices, CBorderSide(axisLine), edge);
}

// Answers -1 when no point is right of the line and at least one is left, 1 when none is left, 0
// when points lie on both sides, and 100 when the line runs between the pairs of a four-cornered
// outline. Points on the line favour neither side; if all are on it, the answer is 1.
int CAxisPosition::SideCode(const AcGePoint3dArray& points, int vertices, const CBorderSide& axisLine, int edge)
{
    if (axisLine.Border() == nullptr)
        return 1;
    // 0 on the line, 1 left of it, 2 right of it.
    int sides[4] = {0, 0, 0, 0};
    bool left = false;
    bool right = false;
    for (int i = 0; i < points.length(); ++i) {
        const int side = axisLine.SideOf(points[i]);
        // Only the first four sides are kept, for the pair test; the points after them still count
        // towards left and right.
        if (i < 4)
            sides[i] = side;
        left = left || side == CBorderSide::kLeft;
        right = right || side == CBorderSide::kRight;
    }
    if (left && right) {
        // Six points means four vertices plus p1 and p2. For corners at y = 495, 495, 505, 505 and
        // an axis line at y = 500, the first two share one side and the last two the other, giving
        // 100. A vertical axis line through the same rectangle separates vertex 0 from 1 and gives
        // 0, as does a corner exactly on the line.
        const bool pairs = edge != 0 && vertices == 4 && points.length() == 6 && sides[0] == sides[1] &&
                           sides[2] == sides[3] && sides[0] != 0 && sides[2] != 0 && sides[0] != sides[2];
        return pairs ? 100 : 0;
    }
    return left ? -1 : 1;
}

// Passes a nonzero edge to turn the pair test on; without it the code 100 cannot occur.
int CAxisPosition::GetRelationOfEdge(const AcDbPolyline& outline, AcGePoint3d p1, AcGePoint3d p2,
                                     const CGeBorder* axisLine) const
{
    return GetPolyPosition(outline, p1, p2, axisLine, 1) == 100 ? 1 : 0;
}

// Unlike the overload above, this builds the border from the entity itself, so the line need not
// be in the cache, and it works with real intersections instead of sides.
int CAxisPosition::GetRelationOfEdge(const AcDbPolyline& outline, AcDbObjectId axisLine)
{
    CGeArea area;
    area.ResignFrom(outline);
    // Also guarantees that borders 1 and 3 exist for the crossing test below.
    if (area.GetBorderCount() < 4)
        return 0;
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(axisLine);
    if (border.IsNull())
        return 0;
    // A line wholly inside meets neither edge, so it has to be accepted before the crossing test.
    if (area.IsBorderIn(border, 0.000001))
        return 1;
    auto crosses = [&](int index) {
        int count = 0;
        AcGePoint3d a;
        AcGePoint3d b;
        return border.IntersectWith(*area.GetBorder(index), count, a, b, 1.0) && count > 0;
    };
    // Both edges must be met; a line that ends inside the outline after crossing one of them gives
    // 0.
    return crosses(1) && crosses(3) ? 1 : 0;
}
