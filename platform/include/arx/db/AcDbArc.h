#pragma once
// An arc entity: counter-clockwise about its normal from the start angle to
// the end angle, both measured from the x axis of the object coordinate
// system and kept in [0, 2pi). An end angle at or below the start angle
// lies a turn further on; equal angles make a full turn. The parameter of a
// point is its angle, from the start angle up to the start angle plus the
// total angle.

#include "arx/db/AcDbCircleBase.h"

class AcDbArc : public AcDbCircleBase {
    ACRX_DECLARE_MEMBERS(AcDbArc)

public:
    AcDbArc();
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
    ~AcDbArc() override;

    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);
    // The angle swept from start to end, in (0, 2pi].
    double totalAngle() const;

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    using AcDbCurve::getClosestPointTo;
    using AcDbCurve::getFirstDeriv;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    Acad::ErrorStatus getArea(double& area) const override;

    // The arc as geometry, its reference vector the x axis of the object
    // coordinate system.
    AcGeCircArc3d geArc() const { return circularGeometry(); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcGeCircArc3d circularGeometry() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

private:
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
