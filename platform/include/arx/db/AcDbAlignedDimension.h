#pragma once
// A dimension of the distance between its two extension line origins,
// measured along the line through them; its dimension line runs parallel
// to that line through the dimension-line point.

#include "arx/db/AcDbDimension.h"

class AcDbAlignedDimension : public AcDbDimension {
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension)

public:
    AcDbAlignedDimension();
    AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const wchar_t* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);
    ~AcDbAlignedDimension() override;

    AcGePoint3d xLine1Point() const;
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const;
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d dimLinePoint() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    int dimensionType() const override { return 1; }
    AcGePoint3d definitionPoint() const override { return m_dimLinePoint; }
    void setDefinitionPoint(const AcGePoint3d& point) override { m_dimLinePoint = point; }
    void fillGeometry(DxfDimensionGeometry::Input& input) const override;
    void transformPoints(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_xLine1;
    AcGePoint3d m_xLine2;
    AcGePoint3d m_dimLinePoint;
    double m_oblique = 0.0;
};
