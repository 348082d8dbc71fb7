#pragma once
// An insert of a block: the block's entities placed by its transform
// (scale, then rotation about the normal, then the move from the block's
// origin to the position).

#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGeScale3d.h"

class DxfFieldReader;
struct ResItem;

class AcDbBlockReference : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbBlockReference)

public:
    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
    ~AcDbBlockReference() override;

    AcDbObjectId blockTableRecord() const;
    // eSelfReference, changing nothing, for a layout block or for a block
    // that is or contains the block this reference is in.
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block);
    AcGePoint3d position() const;
    AcGeScale3d scaleFactors() const;
    // eInvalidInput for a zero factor.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // From the block's coordinates to the world.
    AcGeMatrix3d blockTransform() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // eNotApplicable for a matrix that does not keep shapes.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // The transformed extents of the block's entities; eInvalidExtents for
    // a block that cannot be opened or holds nothing with extents.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d blockOrigin() const;
    void readBlockName(DxfFieldReader& in, const ResItem& item);

    AcDbObjectId m_block;
    AcGePoint3d m_position;
    AcGeScale3d m_scale;
    double m_rotation = 0.0;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
};
