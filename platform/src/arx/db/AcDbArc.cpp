#include "arx/db/AcDbArc.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/ge/AcGe.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, 0, 0, 0, ARC, AutoCAD)

namespace {

constexpr double kTwoPi = 2.0 * kPi;

double normalizedAngle(double angle)
{
    if (!std::isfinite(angle))
        return 0.0;
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

} // namespace

AcDbArc::AcDbArc() = default;

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle)
{
}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : AcDbCircleBase(center, normal, radius),
      m_startAngle(normalizedAngle(startAngle)),
      m_endAngle(normalizedAngle(endAngle))
{
}

AcDbArc::~AcDbArc() = default;

double AcDbArc::startAngle() const
{
    assertReadEnabled();
    return m_startAngle;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle)
{
    assertWriteEnabled();
    m_startAngle = normalizedAngle(angle);
    return Acad::eOk;
}

double AcDbArc::endAngle() const
{
    assertReadEnabled();
    return m_endAngle;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle)
{
    assertWriteEnabled();
    m_endAngle = normalizedAngle(angle);
    return Acad::eOk;
}

double AcDbArc::totalAngle() const
{
    assertReadEnabled();
    const double sweep = m_endAngle - m_startAngle;
    return sweep > 0.0 ? sweep : sweep + kTwoPi;
}

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const
{
    param = startAngle();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const
{
    param = startAngle() + totalAngle();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& point) const
{
    point = pointAt(startAngle());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& point) const
{
    point = pointAt(endAngle());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const
{
    double dist = 0.0;
    const Acad::ErrorStatus status = getDistAtParam(param, dist);
    if (status != Acad::eOk)
        return status;
    point = pointAt(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    const AcGeCircArc3d arc = geArc();
    if (!arc.isOn(point))
        return Acad::eInvalidInput;
    param = arc.paramOf(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const
{
    const double start = startAngle();
    const double tol = AcGeContext::gTol.equalVector();
    if (param < start - tol || param > start + totalAngle() + tol)
        return Acad::eInvalidInput;
    dist = (param - start) * radius();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getFirstDeriv(double param, AcGeVector3d& deriv) const
{
    double dist = 0.0;
    const Acad::ErrorStatus status = getDistAtParam(param, dist);
    if (status != Acad::eOk)
        return status;
    deriv = normal().crossProduct(pointAt(param) - center());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             Adesk::Boolean extend) const
{
    AcGeCircArc3d arc = geArc();
    if (extend)
        arc.setAngles(0.0, kTwoPi);
    pointOnCurve = arc.closestPointTo(givenPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const
{
    // The area between the arc and its chord.
    const double sweep = totalAngle();
    area = 0.5 * radius() * radius() * (sweep - std::sin(sweep));
    return Acad::eOk;
}

AcGeCircArc3d AcDbArc::circularGeometry() const
{
    const double start = startAngle();
    return AcGeCircArc3d(center(), normal(), refVec(), radius(), start, start + totalAngle());
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform)
{
    const double sweep = totalAngle();
    // A reflection turns the sense of the arc, so that its end becomes its start.
    const AcGePoint3d start = pointAt(xform.det() < 0.0 ? m_endAngle : m_startAngle);
    const AcGeVector3d startDir = xform * (start - center());
    const Acad::ErrorStatus status = AcDbCircleBase::subTransformBy(xform);
    if (status != Acad::eOk)
        return status;
    m_startAngle = normalizedAngle(angleOf(center() + startDir));
    m_endAngle = normalizedAngle(m_startAngle + sweep);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbCircleBase::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readDouble(&m_startAngle);
    filer->readDouble(&m_endAngle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbCircleBase::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeDouble(m_startAngle);
    filer->writeDouble(m_endAngle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbCircleBase::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbArc"))
        return in.status();
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 50:
            m_startAngle = normalizedAngle(DxfFieldReader::radians(item));
            break;
        case 51:
            m_endAngle = normalizedAngle(DxfFieldReader::radians(item));
            break;
        default:
            in.keep();
            break;
        }
    }
    return in.status();
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbCircleBase::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbArc");
    filer->writeDouble(50, DxfFieldReader::degrees(m_startAngle));
    filer->writeDouble(51, DxfFieldReader::degrees(m_endAngle));
    return filer->filerStatus();
}
