#include "arx/db/AcDbEllipse.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/ge/AcGe.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, 0, 0, 0, ELLIPSE, AutoCAD)

namespace {

bool validShape(const AcGeVector3d& normal, const AcGeVector3d& majorAxis, double ratio)
{
    if (normal.isZeroLength() || majorAxis.isZeroLength() || !(ratio > 0.0 && ratio <= 1.0))
        return false;
    return std::abs(normal.normal().dotProduct(majorAxis.normal())) < 1e-9;
}

// Enough samples that a pick or a box misses the curve by far less than a
// drawing's tolerance at any useful size.
constexpr int kSamples = 720;

} // namespace

AcDbEllipse::AcDbEllipse() = default;

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle)
{
    if (validShape(unitNormal, majorAxis, radiusRatio)) {
        m_center = center;
        m_normal = unitNormal.normal();
        m_majorAxis = majorAxis;
        m_ratio = radiusRatio;
        m_start = startAngle;
        m_end = endAngle;
    }
}

AcDbEllipse::~AcDbEllipse() = default;

AcGePoint3d AcDbEllipse::center() const
{
    assertReadEnabled();
    return m_center;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

AcGeVector3d AcDbEllipse::normal() const
{
    assertReadEnabled();
    return m_normal;
}

AcGeVector3d AcDbEllipse::majorAxis() const
{
    assertReadEnabled();
    return m_majorAxis;
}

AcGeVector3d AcDbEllipse::minorAxis() const
{
    assertReadEnabled();
    return m_normal.crossProduct(m_majorAxis) * m_ratio;
}

double AcDbEllipse::radiusRatio() const
{
    assertReadEnabled();
    return m_ratio;
}

double AcDbEllipse::startAngle() const
{
    assertReadEnabled();
    return m_start;
}

double AcDbEllipse::endAngle() const
{
    assertReadEnabled();
    return m_end;
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle)
{
    if (!validShape(unitNormal, majorAxis, radiusRatio))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_center = center;
    m_normal = unitNormal.normal();
    m_majorAxis = majorAxis;
    m_ratio = radiusRatio;
    m_start = startAngle;
    m_end = endAngle;
    return Acad::eOk;
}

Adesk::Boolean AcDbEllipse::isClosed() const
{
    assertReadEnabled();
    return std::abs(m_end - m_start - 2.0 * kPi) < 1e-12;
}

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const
{
    assertReadEnabled();
    param = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const
{
    assertReadEnabled();
    param = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getStartPoint(AcGePoint3d& point) const { return getPointAtParam(m_start, point); }

Acad::ErrorStatus AcDbEllipse::getEndPoint(AcGePoint3d& point) const { return getPointAtParam(m_end, point); }

Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    point = pointAt(param);
    return Acad::eOk;
}

AcGePoint3d AcDbEllipse::pointAt(double param) const
{
    const AcGeVector3d minor = m_normal.crossProduct(m_majorAxis) * m_ratio;
    return m_center + m_majorAxis * std::cos(param) + minor * std::sin(param);
}

Acad::ErrorStatus AcDbEllipse::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                 Adesk::Boolean extend) const
{
    (void)extend;
    assertReadEnabled();
    const double span = m_end - m_start;
    double best = -1.0;
    for (int i = 0; i <= kSamples; ++i) {
        const AcGePoint3d candidate = pointAt(m_start + span * i / kSamples);
        const double distance = candidate.distanceTo(givenPoint);
        if (best < 0.0 || distance < best) {
            best = distance;
            pointOnCurve = candidate;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!xform.isUniScaledOrtho())
        return Acad::eNotApplicable;
    m_center.transformBy(xform);
    m_majorAxis = xform * m_majorAxis;
    m_normal = (xform * m_normal).normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetGeomExtents(AcDbExtents& extents) const
{
    // Along each world axis the whole ellipse reaches centre +- the length of
    // (major, minor) projected on it; an arc's box comes from its samples.
    if (isClosed()) {
        const AcGeVector3d minor = m_normal.crossProduct(m_majorAxis) * m_ratio;
        const AcGeVector3d reach(std::hypot(m_majorAxis.x, minor.x), std::hypot(m_majorAxis.y, minor.y),
                                 std::hypot(m_majorAxis.z, minor.z));
        extents = AcDbExtents(m_center - reach, m_center + reach);
        return Acad::eOk;
    }
    extents = AcDbExtents(pointAt(m_start), pointAt(m_start));
    for (int i = 1; i <= kSamples; ++i)
        extents.addPoint(pointAt(m_start + (m_end - m_start) * i / kSamples));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&m_center);
    filer->readVector3d(&m_normal);
    filer->readVector3d(&m_majorAxis);
    filer->readDouble(&m_ratio);
    filer->readDouble(&m_start);
    filer->readDouble(&m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(m_center);
    filer->writeVector3d(m_normal);
    filer->writeVector3d(m_majorAxis);
    filer->writeDouble(m_ratio);
    filer->writeDouble(m_start);
    filer->writeDouble(m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbEllipse"))
        return in.status();
    AcGeVector3d majorAxis;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 10: m_center = item.point; break;
        case 11: majorAxis = item.point.asVector(); break;
        case 210: in.readNormal(item, m_normal); break;
        case 40: m_ratio = item.real; break;
        case 41: m_start = item.real; break;
        case 42: m_end = item.real; break;
        default: in.stop(); break;
        }
    }
    m_majorAxis = majorAxis;
    if (in.status() == Acad::eOk && !validShape(m_normal, m_majorAxis, m_ratio)) {
        ResItem item;
        item.code = 40;
        in.fail(item, L"no ellipse: a zero or slanted major axis, or a ratio outside (0, 1]");
    }
    return in.status();
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbEllipse");
    filer->writePoint3d(10, m_center);
    filer->writePoint3d(11, AcGePoint3d::kOrigin + m_majorAxis);
    filer->writeVector3d(210, m_normal);
    filer->writeDouble(40, m_ratio);
    filer->writeDouble(41, m_start);
    filer->writeDouble(42, m_end);
    return filer->filerStatus();
}
