#pragma once
// What circles and arcs share: the centre (world coordinates), radius,
// normal and thickness, their transform and their filing. In DXF this is
// the AcDbCircle subclass, its centre in the object coordinate system of
// the normal. (A C++ base only: on the platform both derive from
// AcDbCurve, and so do their run-time classes.)

#include "arx/db/AcDbCurve.h"
#include "arx/ge/AcGeCircArc3d.h"

class AcDbCircleBase : public AcDbCurve {
public:
    ~AcDbCircleBase() override;

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const;
    // eInvalidInput for a negative radius.
    Acad::ErrorStatus setRadius(double radius);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);

    // Through the parameter of the point, as both curves measure along it.
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcDbCircleBase() = default;
    AcDbCircleBase(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

    // The curve as geometry, its reference vector the x axis of the object
    // coordinate system.
    virtual AcGeCircArc3d circularGeometry() const = 0;
    // The x axis of the object coordinate system, from which angles count.
    AcGeVector3d refVec() const { return m_normal.perpVector(); }
    // The angle of a point about the normal, from refVec, in [0, 2pi).
    double angleOf(const AcGePoint3d& point) const;
    AcGePoint3d pointAt(double angle) const;

    // eNotApplicable for a matrix that does not keep shapes.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d m_center;
    double m_radius = 0.0;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    double m_thickness = 0.0;
};
