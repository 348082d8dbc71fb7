#pragma once
// A circle entity. The parameter of a point is its angle about the normal
// from the x axis of the object coordinate system.

#include "arx/db/AcDbCircleBase.h"

class AcDbCircle : public AcDbCircleBase {
    ACRX_DECLARE_MEMBERS(AcDbCircle)

public:
    AcDbCircle();
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    ~AcDbCircle() override;

    Adesk::Boolean isClosed() const override { return true; }
    Adesk::Boolean isPeriodic() const override { return true; }
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    using AcDbCurve::getClosestPointTo;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    Acad::ErrorStatus getArea(double& area) const override;

    // The circle as geometry.
    AcGeCircArc3d geCircle() const { return circularGeometry(); }

protected:
    AcGeCircArc3d circularGeometry() const override;
};
