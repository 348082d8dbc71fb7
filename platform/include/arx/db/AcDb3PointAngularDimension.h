#pragma once
// A dimension of the angle at a centre between two extension lines, drawn
// as an arc about the centre through the arc point.
//
// The angle measured and drawn is the one swept counter-clockwise (about
// the normal) from the first extension line to the second, whatever side
// of the lines the arc point lies on. An arc point on the first extension
// line, as the grid's angle chains give, leaves no other choice.

#include "arx/db/AcDbDimension.h"

class AcDb3PointAngularDimension : public AcDbDimension {
    ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension)

public:
    AcDb3PointAngularDimension();
    AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                               const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                               const wchar_t* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
    ~AcDb3PointAngularDimension() override;

    AcGePoint3d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
    AcGePoint3d xLine1Point() const;
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const;
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d arcPoint() const;
    Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    int dimensionType() const override { return 5; }
    AcGePoint3d definitionPoint() const override { return m_arcPoint; }
    void setDefinitionPoint(const AcGePoint3d& point) override { m_arcPoint = point; }
    void fillGeometry(DxfDimensionGeometry::Input& input) const override;
    void transformPoints(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_center;
    AcGePoint3d m_xLine1;
    AcGePoint3d m_xLine2;
    AcGePoint3d m_arcPoint;
};
