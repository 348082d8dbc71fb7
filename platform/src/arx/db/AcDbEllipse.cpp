#include "arx/db/AcDbEllipse.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/ge/AcGe.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, 0, 0, 0, ELLIPSE, AutoCAD)

namespace {

constexpr double kFullTurn = 2.0 * kPi;

bool validShape(const AcGeVector3d& normal, const AcGeVector3d& major, double ratio)
{
    const double tol = AcGeContext::gTol.equalVector();
    return !major.isZeroLength() && !normal.isZeroLength() &&
           std::fabs(major.normal().dotProduct(normal.normal())) <= tol && ratio > 0.0 && ratio <= 1.0;
}

} // namespace

AcDbEllipse::AcDbEllipse() = default;

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle)
{
    set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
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
    return m_normal.crossProduct(m_majorAxis) * m_radiusRatio;
}

double AcDbEllipse::radiusRatio() const
{
    assertReadEnabled();
    return m_radiusRatio;
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle)
{
    assertWriteEnabled();
    if (!validShape(unitNormal, majorAxis, radiusRatio) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
        return Acad::eInvalidInput;
    m_center = center;
    m_normal = unitNormal.normal();
    m_majorAxis = majorAxis;
    m_radiusRatio = radiusRatio;
    m_startParam = std::fmod(startAngle, kFullTurn);
    if (m_startParam < 0.0)
        m_startParam += kFullTurn;
    double sweep = std::fmod(endAngle - startAngle, kFullTurn);
    if (sweep <= 0.0)
        sweep += kFullTurn;
    m_endParam = m_startParam + sweep;
    return Acad::eOk;
}

AcGePoint3d AcDbEllipse::pointAt(double param) const
{
    const AcGeVector3d minor = m_normal.crossProduct(m_majorAxis) * m_radiusRatio;
    return m_center + m_majorAxis * std::cos(param) + minor * std::sin(param);
}

Adesk::Boolean AcDbEllipse::isClosed() const
{
    assertReadEnabled();
    return std::fabs(m_endParam - m_startParam - kFullTurn) <= AcGeContext::gTol.equalVector();
}

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const
{
    assertReadEnabled();
    param = m_startParam;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const
{
    assertReadEnabled();
    param = m_endParam;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getStartPoint(AcGePoint3d& point) const { return getPointAtParam(m_startParam, point); }

Acad::ErrorStatus AcDbEllipse::getEndPoint(AcGePoint3d& point) const { return getPointAtParam(m_endParam, point); }

Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    const double tol = AcGeContext::gTol.equalVector();
    if (param < m_startParam - tol || param > m_endParam + tol)
        return Acad::eInvalidInput;
    point = pointAt(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                 Adesk::Boolean) const
{
    assertReadEnabled();
    // The nearest of evenly spaced parameters, then narrowed about it.
    constexpr int kSamples = 720;
    const double step = (m_endParam - m_startParam) / kSamples;
    double best = m_startParam;
    for (int i = 1; i <= kSamples; ++i) {
        const double t = m_startParam + step * i;
        if (pointAt(t).distanceTo(givenPoint) < pointAt(best).distanceTo(givenPoint))
            best = t;
    }
    double low = std::max(m_startParam, best - step), high = std::min(m_endParam, best + step);
    for (int i = 0; i < 60; ++i) {
        const double a = low + (high - low) / 3.0, b = high - (high - low) / 3.0;
        if (pointAt(a).distanceTo(givenPoint) < pointAt(b).distanceTo(givenPoint))
            high = b;
        else
            low = a;
    }
    pointOnCurve = pointAt((low + high) / 2.0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getArea(double& area) const
{
    assertReadEnabled();
    if (!isClosed())
        return Acad::eNotApplicable;
    area = kPi * m_majorAxis.length() * m_majorAxis.length() * m_radiusRatio;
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
    // Each coordinate is c + A cos t + B sin t: extreme where tan t = B / A,
    // or at an end of the arc.
    const AcGeVector3d minor = m_normal.crossProduct(m_majorAxis) * m_radiusRatio;
    extents = AcDbExtents(pointAt(m_startParam), pointAt(m_startParam));
    extents.addPoint(pointAt(m_endParam));
    const double a[3] = {m_majorAxis.x, m_majorAxis.y, m_majorAxis.z};
    const double b[3] = {minor.x, minor.y, minor.z};
    for (int axis = 0; axis < 3; ++axis) {
        for (double t = std::atan2(b[axis], a[axis]) - 2.0 * kFullTurn; t <= m_endParam; t += kPi) {
            if (t >= m_startParam)
                extents.addPoint(pointAt(t));
        }
    }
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
    filer->readDouble(&m_radiusRatio);
    filer->readDouble(&m_startParam);
    filer->readDouble(&m_endParam);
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
    filer->writeDouble(m_radiusRatio);
    filer->writeDouble(m_startParam);
    filer->writeDouble(m_endParam);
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
    AcGePoint3d center;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d major;
    double ratio = 1.0, start = 0.0, end = kFullTurn;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 10:
            center = item.point;
            break;
        case 11:
            major = item.point.asVector();
            break;
        case 210:
            in.readNormal(item, normal);
            break;
        case 40:
            ratio = item.real;
            break;
        case 41:
            start = item.real;
            break;
        case 42:
            end = item.real;
            break;
        default:
            in.stop();
            break;
        }
    }
    if (in.status() == Acad::eOk && set(center, normal, major, ratio, start, end) != Acad::eOk)
        return Acad::eInvalidDxfCode;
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
    filer->writeDouble(40, m_radiusRatio);
    filer->writeDouble(41, m_startParam);
    filer->writeDouble(42, m_endParam);
    return filer->filerStatus();
}
