#include "arx/db/AcDbCircleBase.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/ge/AcGe.h"

#include <cmath>

AcDbCircleBase::AcDbCircleBase(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center),
      m_radius(radius < 0.0 ? 0.0 : radius),
      m_normal(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal())
{
}

AcDbCircleBase::~AcDbCircleBase() = default;

AcGePoint3d AcDbCircleBase::center() const
{
    assertReadEnabled();
    return m_center;
}

Acad::ErrorStatus AcDbCircleBase::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

double AcDbCircleBase::radius() const
{
    assertReadEnabled();
    return m_radius;
}

Acad::ErrorStatus AcDbCircleBase::setRadius(double radius)
{
    if (!(radius >= 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

AcGeVector3d AcDbCircleBase::normal() const
{
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbCircleBase::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

double AcDbCircleBase::thickness() const
{
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbCircleBase::setThickness(double thickness)
{
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircleBase::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
    const Acad::ErrorStatus status = getParamAtPoint(point, param);
    if (status != Acad::eOk)
        return status;
    return getDistAtParam(param, dist);
}

double AcDbCircleBase::angleOf(const AcGePoint3d& point) const
{
    const AcGeVector3d w = point - m_center;
    const AcGeVector3d x = refVec();
    const double angle = std::atan2(w.dotProduct(m_normal.crossProduct(x)), w.dotProduct(x));
    return angle < 0.0 ? angle + 2.0 * kPi : angle;
}

AcGePoint3d AcDbCircleBase::pointAt(double angle) const
{
    const AcGeVector3d x = refVec();
    return m_center + x * (m_radius * std::cos(angle)) + m_normal.crossProduct(x) * (m_radius * std::sin(angle));
}

Acad::ErrorStatus AcDbCircleBase::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!xform.isUniScaledOrtho())
        return Acad::eNotApplicable;
    const double scale = xform.scale();
    m_center.transformBy(xform);
    m_radius *= scale;
    m_thickness *= scale;
    m_normal = (xform * m_normal).normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircleBase::subGetGeomExtents(AcDbExtents& extents) const
{
    AcGePoint3d lower, upper;
    circularGeometry().getBounds(lower, upper);
    extents = AcDbExtents(lower, upper);
    if (m_thickness != 0.0) {
        const AcGeVector3d lift = m_normal * m_thickness;
        extents.addPoint(lower + lift);
        extents.addPoint(upper + lift);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircleBase::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&m_center);
    filer->readDouble(&m_radius);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_thickness);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircleBase::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(m_center);
    filer->writeDouble(m_radius);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_thickness);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircleBase::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbCircle"))
        return in.status();
    AcGePoint3d ocsCenter;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 39:
            m_thickness = item.real;
            break;
        case 10:
            ocsCenter = item.point;
            break;
        case 40:
            if (!(item.real >= 0.0))
                in.fail(item, L"negative radius");
            m_radius = item.real;
            break;
        case 210:
            in.readNormal(item, m_normal);
            break;
        default:
            in.keep();
            break;
        }
    }
    m_center = AcGeMatrix3d::planeToWorld(m_normal) * ocsCenter;
    return in.status();
}

Acad::ErrorStatus AcDbCircleBase::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbCircle");
    if (m_thickness != 0.0)
        filer->writeDouble(39, m_thickness);
    filer->writePoint3d(10, AcGeMatrix3d::worldToPlane(m_normal) * m_center);
    filer->writeDouble(40, m_radius);
    if (m_normal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}
