#include "arx/db/AcDbCircle.h"

#include "arx/ge/AcGe.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, 0, 0, 0, CIRCLE, AutoCAD)

AcDbCircle::AcDbCircle() = default;

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : AcDbCircleBase(center, normal, radius)
{
}

AcDbCircle::~AcDbCircle() = default;

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const
{
    assertReadEnabled();
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const
{
    assertReadEnabled();
    param = 2.0 * kPi;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getStartPoint(AcGePoint3d& point) const { return getPointAtParam(0.0, point); }

Acad::ErrorStatus AcDbCircle::getEndPoint(AcGePoint3d& point) const { return getPointAtParam(0.0, point); }

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    point = pointAt(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    if (!geCircle().isOn(point))
        return Acad::eInvalidInput;
    param = angleOf(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const
{
    const double tol = AcGeContext::gTol.equalVector();
    if (param < -tol || param > 2.0 * kPi + tol)
        return Acad::eInvalidInput;
    dist = param * radius();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean) const
{
    pointOnCurve = geCircle().closestPointTo(givenPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const
{
    area = kPi * radius() * radius();
    return Acad::eOk;
}

AcGeCircArc3d AcDbCircle::circularGeometry() const { return AcGeCircArc3d(center(), normal(), refVec(), radius()); }
