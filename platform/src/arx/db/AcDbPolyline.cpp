#include "arx/db/AcDbPolyline.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/gi/AcGiWorldDraw.h"

#include <algorithm>
#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, 0, 0, 0, LWPOLYLINE, AutoCAD)

AcDbPolyline::AcDbPolyline() = default;

AcDbPolyline::AcDbPolyline(unsigned int numVerts) { m_vertices.reserve(std::min(numVerts, 1024u)); }

AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const
{
    assertReadEnabled();
    return static_cast<unsigned int>(m_vertices.size());
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth)
{
    assertWriteEnabled();
    Vertex vertex;
    vertex.point = point;
    vertex.bulge = bulge;
    vertex.startWidth = startWidth < 0.0 ? m_constantWidth : startWidth;
    vertex.endWidth = endWidth < 0.0 ? m_constantWidth : endWidth;
    const std::size_t at = std::min<std::size_t>(index, m_vertices.size());
    m_vertices.insert(m_vertices.begin() + static_cast<long>(at), vertex);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices.erase(m_vertices.begin() + index);
    return Acad::eOk;
}

void AcDbPolyline::reset(bool reuse, unsigned int numVerts)
{
    assertWriteEnabled();
    if (!reuse)
        m_vertices.clear();
    else if (numVerts < m_vertices.size())
        m_vertices.resize(numVerts);
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const
{
    assertReadEnabled();
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    point = m_vertices[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const
{
    assertReadEnabled();
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    point = toWorld(m_vertices[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point)
{
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices[index].point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    assertReadEnabled();
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
    assertReadEnabled();
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    startWidth = m_vertices[index].startWidth;
    endWidth = m_vertices[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    if (!(startWidth >= 0.0) || !(endWidth >= 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_vertices[index].startWidth = startWidth;
    m_vertices[index].endWidth = endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const
{
    assertReadEnabled();
    if (m_vertices.empty()) {
        width = m_constantWidth;
        return Acad::eOk;
    }
    const double first = m_vertices.front().startWidth;
    for (const Vertex& v : m_vertices)
        if (v.startWidth != first || v.endWidth != first)
            return Acad::eNotApplicable;
    width = first;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width)
{
    if (!(width >= 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_constantWidth = width;
    for (Vertex& v : m_vertices)
        v.startWidth = v.endWidth = width;
    return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const
{
    assertReadEnabled();
    if (!validIndex(index))
        return kEmpty;
    if (index >= numSegments())
        return kPoint;
    const Vertex& v = m_vertices[index];
    if (v.point.isEqualTo(nextOf(index).point))
        return kCoincident;
    return v.bulge != 0.0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const
{
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    const SegType type = segType(index);
    if (type != kLine && type != kCoincident)
        return Acad::eNotApplicable;
    segment.set(m_vertices[index].point, nextOf(index).point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const
{
    AcGeLineSeg2d flat;
    const Acad::ErrorStatus status = getLineSegAt(index, flat);
    if (status == Acad::eOk)
        segment.set(toWorld(flat.startPoint()), toWorld(flat.endPoint()));
    return status;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const
{
    if (!validIndex(index))
        return Acad::eInvalidIndex;
    if (segType(index) != kArc)
        return Acad::eNotApplicable;
    arc = AcGeCircArc2d(m_vertices[index].point, nextOf(index).point, m_vertices[index].bulge);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const
{
    AcGeCircArc2d flat;
    const Acad::ErrorStatus status = getArcSegAt(index, flat);
    if (status == Acad::eOk) {
        const AcGePoint2d middle = flat.evalPoint((flat.startAng() + flat.endAng()) / 2.0);
        arc.set(toWorld(flat.startPoint()), toWorld(middle), toWorld(flat.endPoint()));
    }
    return status;
}

bool AcDbPolyline::hasBulges() const
{
    assertReadEnabled();
    for (const Vertex& v : m_vertices)
        if (v.bulge != 0.0)
            return true;
    return false;
}

bool AcDbPolyline::hasWidth() const
{
    assertReadEnabled();
    for (const Vertex& v : m_vertices)
        if (v.startWidth != 0.0 || v.endWidth != 0.0)
            return true;
    return false;
}

bool AcDbPolyline::isOnlyLines() const { return !hasBulges(); }

Adesk::Boolean AcDbPolyline::isClosed() const
{
    assertReadEnabled();
    return (m_flags & kClosed) != 0;
}

void AcDbPolyline::setClosed(bool closed)
{
    assertWriteEnabled();
    m_flags = closed ? (m_flags | kClosed) : (m_flags & ~kClosed);
}

bool AcDbPolyline::hasPlinegen() const
{
    assertReadEnabled();
    return (m_flags & kPlinegen) != 0;
}

void AcDbPolyline::setPlinegen(bool plinegen)
{
    assertWriteEnabled();
    m_flags = plinegen ? (m_flags | kPlinegen) : (m_flags & ~kPlinegen);
}

double AcDbPolyline::elevation() const
{
    assertReadEnabled();
    return m_elevation;
}

void AcDbPolyline::setElevation(double elevation)
{
    assertWriteEnabled();
    m_elevation = elevation;
}

double AcDbPolyline::thickness() const
{
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness)
{
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbPolyline::normal() const
{
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const
{
    assertReadEnabled();
    if (m_vertices.empty())
        return Acad::eInvalidInput;
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const
{
    assertReadEnabled();
    if (m_vertices.empty())
        return Acad::eInvalidInput;
    param = numSegments();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const { return getPointAtParam(0.0, point); }

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const
{
    assertReadEnabled();
    return getPointAtParam(numSegments(), point);
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    const unsigned int segments = numSegments();
    const double tol = AcGeContext::gTol.equalVector();
    if (m_vertices.empty() || !(param >= -tol && param <= segments + tol))
        return Acad::eInvalidInput;
    if (segments == 0) {
        point = toWorld(m_vertices.front().point);
        return Acad::eOk;
    }
    const unsigned int index = std::min(static_cast<unsigned int>(std::max(param, 0.0)), segments - 1);
    const double fraction = param - index;
    const AcGePoint2d start = m_vertices[index].point;
    const AcGePoint2d end = nextOf(index).point;
    if (segType(index) != kArc) {
        point = toWorld(start + (end - start) * fraction);
        return Acad::eOk;
    }
    const AcGeCircArc2d arc(start, end, m_vertices[index].bulge);
    point = toWorld(arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) * fraction));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    assertReadEnabled();
    const unsigned int segments = numSegments();
    for (unsigned int i = 0; i < segments; ++i) {
        if (segmentClosestPoint(i, point).distanceTo(point) > AcGeContext::gTol.equalPoint())
            continue;
        const AcGePoint2d flat = toPlane(point);
        double fraction = 0.0;
        if (segType(i) == kArc) {
            const AcGeCircArc2d arc(m_vertices[i].point, nextOf(i).point, m_vertices[i].bulge);
            fraction = (arc.paramOf(flat) - arc.startAng()) / (arc.endAng() - arc.startAng());
        } else if (segType(i) == kLine) {
            fraction = flat.distanceTo(m_vertices[i].point) / segmentLength(i);
        }
        param = i + std::clamp(fraction, 0.0, 1.0);
        return Acad::eOk;
    }
    if (segments == 0 && !m_vertices.empty() && toWorld(m_vertices.front().point).isEqualTo(point)) {
        param = 0.0;
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const
{
    AcGePoint3d unused;
    const Acad::ErrorStatus status = getPointAtParam(param, unused);
    if (status != Acad::eOk)
        return status;
    const unsigned int segments = numSegments();
    dist = 0.0;
    for (unsigned int i = 0; i < segments && param > i; ++i)
        dist += segmentLength(i) * std::min(param - i, 1.0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                  Adesk::Boolean) const
{
    assertReadEnabled();
    if (m_vertices.empty())
        return Acad::eInvalidInput;
    pointOnCurve = toWorld(m_vertices.front().point);
    double best = pointOnCurve.distanceTo(givenPoint);
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const AcGePoint3d candidate = segmentClosestPoint(i, givenPoint);
        if (candidate.distanceTo(givenPoint) < best) {
            best = candidate.distanceTo(givenPoint);
            pointOnCurve = candidate;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const
{
    assertReadEnabled();
    double twice = 0.0;
    const std::size_t n = m_vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const AcGePoint2d& p = m_vertices[i].point;
        const AcGePoint2d& q = m_vertices[(i + 1) % n].point;
        twice += p.x * q.y - q.x * p.y;
        // The circular segment between a bulged edge and its chord.
        const double bulge = i + 1 < n || isClosed() ? m_vertices[i].bulge : 0.0;
        if (bulge != 0.0) {
            const double angle = 4.0 * std::atan(bulge);
            const double chord = p.distanceTo(q);
            const double radius = chord / (2.0 * std::sin(std::fabs(angle) / 2.0));
            twice += radius * radius * (angle - std::sin(angle));
        }
    }
    area = std::fabs(twice) / 2.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!xform.isUniScaledOrtho())
        return Acad::eNotApplicable;
    // The plane's origin carries the elevation of a polyline without vertices.
    const AcGePoint3d base = xform * toWorld(AcGePoint2d());
    std::vector<AcGePoint3d> world;
    for (const Vertex& v : m_vertices)
        world.push_back(xform * toWorld(v.point));
    const double scale = xform.scale();
    const bool reflects = xform.det() < 0.0;
    m_normal = (xform * m_normal).normal();
    m_thickness *= scale;
    m_constantWidth *= scale;
    const AcGeMatrix3d toPlaneMatrix = AcGeMatrix3d::worldToPlane(m_normal);
    m_elevation = (toPlaneMatrix * (world.empty() ? base : world.front())).z;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const AcGePoint3d flat = toPlaneMatrix * world[i];
        Vertex& v = m_vertices[i];
        v.point = AcGePoint2d(flat.x, flat.y);
        v.startWidth *= scale;
        v.endWidth *= scale;
        if (reflects)
            v.bulge = -v.bulge;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const
{
    if (m_vertices.empty())
        return Acad::eInvalidExtents;
    extents = AcDbExtents();
    for (const Vertex& v : m_vertices)
        extents.addPoint(toWorld(v.point));
    for (unsigned int i = 0; i < numSegments(); ++i) {
        AcGeCircArc3d arc;
        if (getArcSegAt(i, arc) != Acad::eOk)
            continue;
        AcGePoint3d lower, upper;
        arc.getBounds(lower, upper);
        extents.addPoint(lower);
        extents.addPoint(upper);
    }
    if (m_thickness != 0.0) {
        const AcGeVector3d lift = m_normal * m_thickness;
        extents.addPoint(extents.minPoint() + lift);
        extents.addPoint(extents.maxPoint() + lift);
    }
    return Acad::eOk;
}

unsigned int AcDbPolyline::numSegments() const
{
    const auto n = static_cast<unsigned int>(m_vertices.size());
    if (n == 0)
        return 0;
    return (m_flags & kClosed) != 0 && n > 1 ? n : n - 1;
}

const AcDbPolyline::Vertex& AcDbPolyline::nextOf(unsigned int index) const
{
    return m_vertices[(index + 1) % m_vertices.size()];
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point) const
{
    return AcGeMatrix3d::planeToWorld(m_normal) * AcGePoint3d(point.x, point.y, m_elevation);
}

AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& point) const
{
    const AcGePoint3d flat = AcGeMatrix3d::worldToPlane(m_normal) * point;
    return {flat.x, flat.y};
}

double AcDbPolyline::segmentLength(unsigned int index) const
{
    const Vertex& v = m_vertices[index];
    if (segType(index) != kArc)
        return v.point.distanceTo(nextOf(index).point);
    const AcGeCircArc2d arc(v.point, nextOf(index).point, v.bulge);
    return arc.radius() * (arc.endAng() - arc.startAng());
}

AcGePoint3d AcDbPolyline::segmentClosestPoint(unsigned int index, const AcGePoint3d& point) const
{
    AcGeCircArc3d arc;
    if (getArcSegAt(index, arc) == Acad::eOk)
        return arc.closestPointTo(point);
    return AcGeLineSeg3d(toWorld(m_vertices[index].point), toWorld(nextOf(index).point)).closestPointTo(point);
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt32 count = 0;
    Adesk::Int16 flags = 0;
    filer->readUInt32(&count);
    filer->readInt16(&flags);
    filer->readDouble(&m_constantWidth);
    filer->readDouble(&m_elevation);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    m_flags = flags;
    m_vertices.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Vertex v;
        filer->readPoint2d(&v.point);
        filer->readDouble(&v.bulge);
        filer->readDouble(&v.startWidth);
        filer->readDouble(&v.endWidth);
        m_vertices.push_back(v);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_vertices.size()));
    filer->writeInt16(static_cast<Adesk::Int16>(m_flags));
    filer->writeDouble(m_constantWidth);
    filer->writeDouble(m_elevation);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    for (const Vertex& v : m_vertices) {
        filer->writePoint2d(v.point);
        filer->writeDouble(v.bulge);
        filer->writeDouble(v.startWidth);
        filer->writeDouble(v.endWidth);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbPolyline"))
        return in.status();
    m_vertices.clear();
    std::int64_t expected = -1;
    bool constantRead = false;
    double constant = 0.0;
    std::vector<bool> widthsRead;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 90:
            expected = item.integer;
            break;
        case 70:
            m_flags = static_cast<int>(item.integer);
            break;
        case 43:
            constantRead = true;
            constant = item.real;
            break;
        case 38:
            m_elevation = item.real;
            break;
        case 39:
            m_thickness = item.real;
            break;
        case 210:
            in.readNormal(item, m_normal);
            break;
        case 10:
            m_vertices.push_back(Vertex{AcGePoint2d(item.point.x, item.point.y), 0.0, 0.0, 0.0});
            widthsRead.push_back(false);
            break;
        case 40:
        case 41:
        case 42:
        case 91:
            if (m_vertices.empty()) {
                in.fail(item, L"vertex data before the first vertex");
            } else if (item.code == 42) {
                m_vertices.back().bulge = item.real;
            } else if (item.code != 91) {
                (item.code == 40 ? m_vertices.back().startWidth : m_vertices.back().endWidth) = item.real;
                widthsRead.back() = true;
            }
            break;
        default:
            in.keep();
            break;
        }
    }
    if (constantRead) {
        m_constantWidth = constant;
        for (std::size_t i = 0; i < m_vertices.size(); ++i)
            if (!widthsRead[i])
                m_vertices[i].startWidth = m_vertices[i].endWidth = constant;
    }
    if (in.status() == Acad::eOk && expected != static_cast<std::int64_t>(m_vertices.size()))
        filer->setError(Acad::eBadDxfSequence, L"\nError: %d vertices where group 90 gives %lld",
                        static_cast<int>(m_vertices.size()), static_cast<long long>(expected));
    return in.status();
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyline");
    filer->writeInt32(90, static_cast<Adesk::Int32>(m_vertices.size()));
    filer->writeInt16(70, static_cast<Adesk::Int16>(m_flags));
    double constant = 0.0;
    const bool isConstant = getConstantWidth(constant) == Acad::eOk;
    if (isConstant)
        filer->writeDouble(43, constant);
    if (m_elevation != 0.0)
        filer->writeDouble(38, m_elevation);
    if (m_thickness != 0.0)
        filer->writeDouble(39, m_thickness);
    for (const Vertex& v : m_vertices) {
        filer->writePoint2d(10, v.point);
        if (!isConstant) {
            filer->writeDouble(40, v.startWidth);
            filer->writeDouble(41, v.endWidth);
        }
        if (v.bulge != 0.0)
            filer->writeDouble(42, v.bulge);
    }
    if (m_normal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode)
{
    assertReadEnabled();
    if (mode != nullptr)
        mode->geometry().pline(*this);
    return Adesk::kTrue;
}
