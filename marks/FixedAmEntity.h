#pragma once
// What the floating-symbol entities share: they make no copies (a deep clone
// gives none, a drag shows the entity itself) and refuse moves, rotations,
// scaling and grip edits.

#include "arx/db/AcDbEntity.h"

class CFixedAmEntity : public AcDbEntity {
public:
    // No copy: symbols and their manager are never duplicated.
    AcRxObject* clone() const override { return nullptr; }

protected:
    CFixedAmEntity() = default;

    // The host's entity fields, read for write; a failure is shown in the
    // message box with the text and answered.
    Acad::ErrorStatus ReadEntityFields(AcDbDwgFiler* filer, const wchar_t* failureText);

    Acad::ErrorStatus subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, bool) const override
    {
        clone = nullptr;
        return Acad::eOk;
    }
    bool subCloneMeForDragging() override { return false; }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eNotApplicable; }
    // The grip-data forms are not offered, so the host asks the point forms,
    // which have no grips and move nothing.
    Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray&, const double, const int, const AcGeVector3d&,
                                       const int) const override
    {
        return Acad::eNotImplementedYet;
    }
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const override
    {
        return Acad::eOk;
    }
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray&, const AcGeVector3d&, const int) override
    {
        return Acad::eNotImplementedYet;
    }
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) override { return Acad::eOk; }
};
