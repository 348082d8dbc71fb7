#include "cadbase/GeBorder.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeCircArc2d.h"
#include "arx/ge/AcGeLine2d.h"
#include "arx/ge/AcGeLineSeg2d.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kTwoPi = 2.0 * kPi;
constexpr double kBulgeZero = 1e-12;

AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

double polarAngle(const AcGePoint3d& center, const AcGePoint3d& p)
{
    return std::atan2(p.y - center.y, p.x - center.x);
}

// An angle brought into [0, 2pi), with values a hair below 2pi read as 0.
double wrap(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    return a > kTwoPi - 1e-9 ? 0.0 : a;
}

} // namespace

CGeBorder::CGeBorder(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcDbObjectId attach)
    : m_bNull(false),
      m_ptBegin(start),
      m_ptEnd(end),
      m_dBulge(bulge),
      m_attachId(attach)
{
}

int CGeBorder::IsArc() const
{
    return !m_bNull && std::fabs(m_dBulge) > kBulgeZero && !m_ptBegin.isEqualTo(m_ptEnd) ? 1 : 0;
}

AcGePoint3d CGeBorder::GetCenter() const
{
    if (!IsArc())
        return m_ptBegin + (m_ptEnd - m_ptBegin) * 0.5;
    const AcGeCircArc2d arc(flat(m_ptBegin), flat(m_ptEnd), m_dBulge, true);
    return {arc.center().x, arc.center().y, m_ptBegin.z};
}

double CGeBorder::GetRadius() const
{
    if (!IsArc())
        return 0.0;
    return AcGeCircArc2d(flat(m_ptBegin), flat(m_ptEnd), m_dBulge, true).radius();
}

double CGeBorder::GetParamOf(const AcGePoint3d& point) const
{
    if (IsArc()) {
        const AcGePoint3d c = GetCenter();
        const double turn = polarAngle(c, point) - polarAngle(c, m_ptBegin);
        return wrap(m_dBulge > 0.0 ? turn : -turn);
    }
    const AcGeVector3d along = m_ptEnd - m_ptBegin;
    const double length = along.length();
    return length == 0.0 ? 0.0 : (point - m_ptBegin).dotProduct(along) / length;
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& point, int extend) const
{
    if (IsArc()) {
        const AcGePoint3d c = GetCenter();
        const double sweep = 4.0 * std::atan(std::fabs(m_dBulge));
        if (extend != 0 || GetParamOf(point) <= sweep) {
            const double a = polarAngle(c, point);
            const double r = GetRadius();
            return {c.x + r * std::cos(a), c.y + r * std::sin(a), c.z};
        }
        return point.distanceTo(m_ptBegin) <= point.distanceTo(m_ptEnd) ? m_ptBegin : m_ptEnd;
    }
    const AcGeVector3d along = m_ptEnd - m_ptBegin;
    const double lengthSqrd = along.lengthSqrd();
    if (lengthSqrd == 0.0)
        return m_ptBegin;
    double t = (point - m_ptBegin).dotProduct(along) / lengthSqrd;
    if (extend == 0)
        t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return m_ptBegin + along * t;
}

int CGeBorder::IsPtOn(const AcGePoint3d& point, double tol) const
{
    return !m_bNull && GetClosestPoint(point, 0).distanceTo(point) <= tol ? 1 : 0;
}

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& point) const
{
    if (IsArc()) {
        const double a = polarAngle(GetCenter(), GetClosestPoint(point, 1));
        const AcGeVector3d counterclockwise(-std::sin(a), std::cos(a), 0.0);
        return m_dBulge > 0.0 ? counterclockwise : -counterclockwise;
    }
    return (m_ptEnd - m_ptBegin).normal();
}

AcGeVector3d CGeBorder::GetLeftVector() const
{
    if (m_bNull)
        return AcGeVector3d(0, 0, 0);
    const AcGeVector3d along = GetTanVct(m_ptBegin);
    return AcGeVector3d(-along.y, along.x, 0.0);
}

int CGeBorder::IsLeft(const AcGePoint3d& point) const
{
    if (m_bNull)
        return 0;
    const AcGePoint3d foot = GetClosestPoint(point, 1);
    return GetTanVct(point).crossProduct(point - foot).z > 0.0 ? 1 : 0;
}

int CGeBorder::GetGeomExtents(AcGePoint3d& min, AcGePoint3d& max, double tol) const
{
    if (m_bNull)
        return 0;
    AcDbExtents box = getGeomExtents();
    const AcGeVector3d widen(tol, tol, tol);
    min = box.minPoint() - widen;
    max = box.maxPoint() + widen;
    return 1;
}

AcDbExtents CGeBorder::getGeomExtents() const
{
    AcDbExtents box;
    if (m_bNull)
        return box;
    box.addPoint(m_ptBegin);
    box.addPoint(m_ptEnd);
    if (IsArc()) {
        const AcGePoint3d c = GetCenter();
        const double r = GetRadius();
        const double sweep = 4.0 * std::atan(std::fabs(m_dBulge));
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double a = quarter * kPi / 2.0;
            const AcGePoint3d extreme(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z);
            if (GetParamOf(extreme) <= sweep)
                box.addPoint(extreme);
        }
    }
    return box;
}

int CGeBorder::ResignInTrack(const AcGePoint3d& from, const AcGePoint3d& to)
{
    if (m_bNull)
        return 0;
    const AcGePoint3d start = GetClosestPoint(from, 0);
    const AcGePoint3d end = GetClosestPoint(to, 0);
    if (start.isEqualTo(end))
        return 0;
    if (IsArc()) {
        // A piece run backwards along the arc turns the other way.
        const double turn = GetParamOf(end) - GetParamOf(start);
        m_dBulge = (m_dBulge > 0.0 ? 1.0 : -1.0) * std::tan(turn / 4.0);
    } else {
        m_dBulge = 0.0;
    }
    m_ptBegin = start;
    m_ptEnd = end;
    return 1;
}

AcDbCurve* CGeBorder::CreateCurve() const
{
    if (m_bNull)
        return nullptr;
    if (!IsArc())
        return new AcDbLine(m_ptBegin, m_ptEnd);
    const AcGePoint3d c = GetCenter();
    const double a = polarAngle(c, m_ptBegin);
    const double b = polarAngle(c, m_ptEnd);
    return m_dBulge > 0.0 ? new AcDbArc(c, GetRadius(), wrap(a), wrap(b))
                          : new AcDbArc(c, GetRadius(), wrap(b), wrap(a));
}

AcGeCurve2d* CGeBorder::CreateGeCurve2D() const
{
    if (m_bNull)
        return nullptr;
    if (!IsArc())
        return new AcGeLineSeg2d(flat(m_ptBegin), flat(m_ptEnd));
    return new AcGeCircArc2d(flat(m_ptBegin), flat(m_ptEnd), m_dBulge, true);
}

int CGeBorder::MeetLine(const AcGePoint3d& through, const AcGeVector3d& direction, AcGePoint3d& a, AcGePoint3d& b) const
{
    const std::unique_ptr<AcGeCurve2d> curve(CreateGeCurve2D());
    if (!curve)
        return 0;
    const AcGeLine2d line(flat(through), AcGeVector2d(direction.x, direction.y));
    AcGePoint2d p1, p2;
    int count = 0;
    if (const auto* arc = dynamic_cast<const AcGeCircArc2d*>(curve.get()))
        arc->intersectWith(line, count, p1, p2);
    else if (static_cast<const AcGeLineSeg2d*>(curve.get())->intersectWith(line, p1))
        count = 1;
    a = AcGePoint3d(p1.x, p1.y, m_ptBegin.z);
    b = AcGePoint3d(p2.x, p2.y, m_ptBegin.z);
    return count;
}

int CGeBorder::GetHorizonPt(const AcGePoint3d& point, AcGePoint3d& a, AcGePoint3d& b) const
{
    return MeetLine(point, AcGeVector3d(1.0, 0.0, 0.0), a, b);
}

int CGeBorder::GetVertPt(const AcGePoint3d& point, AcGePoint3d& a, AcGePoint3d& b) const
{
    return MeetLine(point, AcGeVector3d(0.0, 1.0, 0.0), a, b);
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, AcGePoint3d& a, AcGePoint3d& b, double tol) const
{
    count = 0;
    const std::unique_ptr<AcGeCurve2d> mine(CreateGeCurve2D());
    const std::unique_ptr<AcGeCurve2d> theirs(other.CreateGeCurve2D());
    if (!mine || !theirs)
        return 0;
    AcGeTol geTol;
    geTol.setEqualPoint(tol);
    const auto* arcA = dynamic_cast<const AcGeCircArc2d*>(mine.get());
    const auto* arcB = dynamic_cast<const AcGeCircArc2d*>(theirs.get());
    AcGePoint2d p1, p2;
    if (arcA != nullptr && arcB != nullptr)
        arcA->intersectWith(*arcB, count, p1, p2, geTol);
    else if (arcA != nullptr)
        arcA->intersectWith(*static_cast<const AcGeLinearEnt2d*>(theirs.get()), count, p1, p2, geTol);
    else if (arcB != nullptr)
        arcB->intersectWith(*static_cast<const AcGeLinearEnt2d*>(mine.get()), count, p1, p2, geTol);
    else if (static_cast<const AcGeLinearEnt2d*>(mine.get())
                 ->intersectWith(*static_cast<const AcGeLinearEnt2d*>(theirs.get()), p1, geTol))
        count = 1;
    a = AcGePoint3d(p1.x, p1.y, m_ptBegin.z);
    b = AcGePoint3d(p2.x, p2.y, m_ptBegin.z);
    return 1;
}

double CGeBorder::ChordLength() const { return std::hypot(m_ptEnd.x - m_ptBegin.x, m_ptEnd.y - m_ptBegin.y); }

double CGeBorder::GetLength() const
{
    if (!IsArc())
        return m_ptBegin.distanceTo(m_ptEnd);
    const double chord = ChordLength();
    if (chord == 0.0)
        return 0.0;
    const double sweep = 4.0 * std::atan(m_dBulge);
    return std::fabs(sweep) * chord / (2.0 * std::fabs(std::sin(sweep / 2.0)));
}

AcGePoint3d CGeBorder::GetPointLCent() const
{
    AcGePoint3d middle(0.5 * (m_ptBegin.x + m_ptEnd.x), 0.5 * (m_ptBegin.y + m_ptEnd.y),
                       0.5 * (m_ptBegin.z + m_ptEnd.z));
    if (!IsArc())
        return middle;
    // The arc's middle lies off the chord's by the sagitta, to the right of
    // travel for a counter-clockwise arc.
    const double sagitta = m_dBulge * ChordLength() / 2.0;
    const AcGeVector3d along = GetVectorLCent();
    middle.x += sagitta * along.y;
    middle.y -= sagitta * along.x;
    return middle;
}

AcGeVector3d CGeBorder::GetVectorLCent() const
{
    // The tangent at an arc's middle is parallel to its chord.
    AcGeVector3d along =
        IsArc() ? AcGeVector3d(m_ptEnd.x - m_ptBegin.x, m_ptEnd.y - m_ptBegin.y, 0.0) : m_ptEnd - m_ptBegin;
    if (along.isZeroLength())
        return AcGeVector3d::kXAxis;
    return along.normalize();
}

AcDbPolyline* CGeBorder::GetPoly() const
{
    auto* poly = new AcDbPolyline(2);
    poly->addVertexAt(0, AcGePoint2d(m_ptBegin.x, m_ptBegin.y), m_dBulge);
    poly->addVertexAt(1, AcGePoint2d(m_ptEnd.x, m_ptEnd.y));
    poly->setElevation(m_ptBegin.z);
    return poly;
}
