#include "arx/db/AcDb3PointAngularDimension.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/DxfFieldReader.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, 0, 0, 0, DIMENSION, AutoCAD)

AcDb3PointAngularDimension::AcDb3PointAngularDimension() = default;

AcDb3PointAngularDimension::AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                                                       const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                                                       const wchar_t* dimText, AcDbObjectId dimStyle)
    : m_center(centerPoint),
      m_xLine1(xLine1Point),
      m_xLine2(xLine2Point),
      m_arcPoint(arcPoint)
{
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

AcDb3PointAngularDimension::~AcDb3PointAngularDimension() = default;

AcGePoint3d AcDb3PointAngularDimension::centerPoint() const
{
    assertReadEnabled();
    return m_center;
}

Acad::ErrorStatus AcDb3PointAngularDimension::setCenterPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_center = point;
    return Acad::eOk;
}

AcGePoint3d AcDb3PointAngularDimension::xLine1Point() const
{
    assertReadEnabled();
    return m_xLine1;
}

Acad::ErrorStatus AcDb3PointAngularDimension::setXLine1Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_xLine1 = point;
    return Acad::eOk;
}

AcGePoint3d AcDb3PointAngularDimension::xLine2Point() const
{
    assertReadEnabled();
    return m_xLine2;
}

Acad::ErrorStatus AcDb3PointAngularDimension::setXLine2Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_xLine2 = point;
    return Acad::eOk;
}

AcGePoint3d AcDb3PointAngularDimension::arcPoint() const
{
    assertReadEnabled();
    return m_arcPoint;
}

Acad::ErrorStatus AcDb3PointAngularDimension::setArcPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_arcPoint = point;
    return Acad::eOk;
}

void AcDb3PointAngularDimension::fillGeometry(DxfDimensionGeometry::Input& input) const
{
    input.kind = DxfDimensionGeometry::kAngular3Point;
    input.center = m_center;
    input.xLine1Point = m_xLine1;
    input.xLine2Point = m_xLine2;
    input.dimLinePoint = m_arcPoint;
}

void AcDb3PointAngularDimension::transformPoints(const AcGeMatrix3d& xform)
{
    m_center.transformBy(xform);
    m_xLine1.transformBy(xform);
    m_xLine2.transformBy(xform);
    m_arcPoint.transformBy(xform);
}

Acad::ErrorStatus AcDb3PointAngularDimension::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&m_center);
    filer->readPoint3d(&m_xLine1);
    filer->readPoint3d(&m_xLine2);
    filer->readPoint3d(&m_arcPoint);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3PointAngularDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(m_center);
    filer->writePoint3d(m_xLine1);
    filer->writePoint3d(m_xLine2);
    filer->writePoint3d(m_arcPoint);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3PointAngularDimension::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDb3PointAngularDimension"))
        return in.status();
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 13:
            m_xLine1 = item.point;
            break;
        case 14:
            m_xLine2 = item.point;
            break;
        case 15:
            m_center = item.point;
            break;
        default:
            in.keep();
            break;
        }
    }
    return in.status();
}

Acad::ErrorStatus AcDb3PointAngularDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDb3PointAngularDimension");
    filer->writePoint3d(13, m_xLine1);
    filer->writePoint3d(14, m_xLine2);
    filer->writePoint3d(15, m_center);
    return filer->filerStatus();
}
