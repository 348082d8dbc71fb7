#include "arx/db/AcDbLine.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/ge/AcGeLine3d.h"
#include "arx/ge/AcGeLineSeg3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, LINE, AutoCAD)

AcDbLine::AcDbLine() = default;

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const
{
    assertReadEnabled();
    return m_start;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_start = point;
    return Acad::eOk;
}

AcGePoint3d AcDbLine::endPoint() const
{
    assertReadEnabled();
    return m_end;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_end = point;
    return Acad::eOk;
}

double AcDbLine::thickness() const
{
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness)
{
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbLine::normal() const
{
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const
{
    assertReadEnabled();
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const
{
    assertReadEnabled();
    param = length();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const
{
    assertReadEnabled();
    point = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const
{
    assertReadEnabled();
    point = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const
{
    return getPointAtDist(param, point);
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    return getDistAtPoint(point, param);
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    const double tol = AcGeContext::gTol.equalPoint();
    if (param < -tol || param > length() + tol)
        return Acad::eInvalidInput;
    dist = param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const { return getDistAtParam(dist, param); }

Acad::ErrorStatus AcDbLine::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    assertReadEnabled();
    if (!AcGeLineSeg3d(m_start, m_end).isOn(point))
        return Acad::eInvalidInput;
    dist = point.distanceTo(m_start);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtDist(double dist, AcGePoint3d& point) const
{
    double checked = 0.0;
    const Acad::ErrorStatus status = getDistAtParam(dist, checked);
    if (status != Acad::eOk)
        return status;
    point = m_start + (m_end - m_start).normal() * checked;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& deriv) const
{
    double checked = 0.0;
    const Acad::ErrorStatus status = getDistAtParam(param, checked);
    if (status != Acad::eOk)
        return status;
    deriv = (m_end - m_start).normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend) const
{
    assertReadEnabled();
    pointOnCurve = extend ? AcGeLine3d(m_start, m_end).closestPointTo(givenPoint)
                          : AcGeLineSeg3d(m_start, m_end).closestPointTo(givenPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const
{
    assertReadEnabled();
    area = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform)
{
    m_start.transformBy(xform);
    m_end.transformBy(xform);
    m_thickness *= xform.scale();
    const AcGeVector3d normal = (xform * m_normal).normal();
    if (!normal.isZeroLength())
        m_normal = normal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGeomExtents(AcDbExtents& extents) const
{
    extents = AcDbExtents();
    extents.addPoint(m_start);
    extents.addPoint(m_end);
    if (m_thickness != 0.0) {
        extents.addPoint(m_start + m_normal * m_thickness);
        extents.addPoint(m_end + m_normal * m_thickness);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&m_start);
    filer->readPoint3d(&m_end);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(m_start);
    filer->writePoint3d(m_end);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbLine"))
        return in.status();
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 39:
            m_thickness = item.real;
            break;
        case 10:
            m_start = item.point;
            break;
        case 11:
            m_end = item.point;
            break;
        case 210:
            in.readNormal(item, m_normal);
            break;
        default:
            in.keep();
            break;
        }
    }
    return in.status();
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbLine");
    if (m_thickness != 0.0)
        filer->writeDouble(39, m_thickness);
    filer->writePoint3d(10, m_start);
    filer->writePoint3d(11, m_end);
    if (m_normal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}
