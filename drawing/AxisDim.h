#pragma once
// A measured border, straight or circular, drawn as a polyline with its
// length written at its middle: the custom entity "AXISDIM" offered to the
// suite's other modules. An arc runs counter-clockwise about +Z from the
// start to the end point around the centre.
//
// The class is registered with rxInit before a drawing holding such
// entities is read or one is made (the module does it when it loads).

#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/rx/AcRxClass.h"

class CGeBorder;

class CAxisDim : public AcDbEntity {
public:
    static AcRxClass* desc();
    static CAxisDim* cast(const AcRxObject* object);
    AcRxClass* isA() const override;
    // Registers the class once; a later call with the same class registered
    // does nothing, one that finds another class under the name ends the host.
    static void rxInit();
    static void rxInit(AppNameChangeFuncPtr appNameFunc);

    CAxisDim();
    CAxisDim(const CAxisDim& other);
    CAxisDim& operator=(const CAxisDim& other);
    ~CAxisDim() override;

    AcGePoint3d xLine1Point() const;
    void setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const;
    void setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d centerPoint() const;
    // Also makes the dimension an arc.
    void setCenterPoint(const AcGePoint3d& point);
    void setPoint(const AcGePoint3d& start, const AcGePoint3d& end);
    void setPoint(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& center);
    int IsArc() const;
    void SetArc(int isArc);
    double dimtxt() const;
    void setDimtxt(double height);

    // Points and kind from the border; a clockwise arc is kept as the same
    // arc run counter-clockwise, from its end to its start.
    void setBorder(const CGeBorder& border);
    // The border from start to end; an arc's bulge is tan(sweep / 4).
    CGeBorder GetBorder() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    // Draws into the context unless saving as R13 (kR13Save).
    void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    // Refuses (eInvalidInput) a matrix that would not keep an arc circular.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Nothing to explode into: eNotApplicable, and the entity stays.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                       const AcGeVector3d& curViewDir, const int bitflags) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                          const int bitflags) override;
    // Grips do not move the dimension.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Start (0) and end (1); the centre never moves.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    static constexpr Adesk::UInt16 kVersion = 1;

    bool isFinite() const;
    void copyFields(const CAxisDim& other);

    int m_isArc = 0;
    AcGePoint3d m_xLine1Point;
    AcGePoint3d m_xLine2Point;
    AcGePoint3d m_centerPoint;
    double m_dimtxt = 0.0;
};
