#include "arx/db/AcDbAlignedDimension.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/DxfFieldReader.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, 0, 0, 0, DIMENSION, AutoCAD)

AcDbAlignedDimension::AcDbAlignedDimension() = default;

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const wchar_t* dimText,
                                           AcDbObjectId dimStyle)
    : m_xLine1(xLine1Point),
      m_xLine2(xLine2Point),
      m_dimLinePoint(dimLinePoint)
{
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

AcDbAlignedDimension::~AcDbAlignedDimension() = default;

AcGePoint3d AcDbAlignedDimension::xLine1Point() const
{
    assertReadEnabled();
    return m_xLine1;
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_xLine1 = point;
    return Acad::eOk;
}

AcGePoint3d AcDbAlignedDimension::xLine2Point() const
{
    assertReadEnabled();
    return m_xLine2;
}

Acad::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_xLine2 = point;
    return Acad::eOk;
}

AcGePoint3d AcDbAlignedDimension::dimLinePoint() const
{
    assertReadEnabled();
    return m_dimLinePoint;
}

void AcDbAlignedDimension::fillGeometry(DxfDimensionGeometry::Input& input) const
{
    input.kind = DxfDimensionGeometry::kAligned;
    input.xLine1Point = m_xLine1;
    input.xLine2Point = m_xLine2;
    input.dimLinePoint = m_dimLinePoint;
}

void AcDbAlignedDimension::transformPoints(const AcGeMatrix3d& xform)
{
    m_xLine1.transformBy(xform);
    m_xLine2.transformBy(xform);
    m_dimLinePoint.transformBy(xform);
}

Acad::ErrorStatus AcDbAlignedDimension::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&m_xLine1);
    filer->readPoint3d(&m_xLine2);
    filer->readPoint3d(&m_dimLinePoint);
    filer->readDouble(&m_oblique);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(m_xLine1);
    filer->writePoint3d(m_xLine2);
    filer->writePoint3d(m_dimLinePoint);
    filer->writeDouble(m_oblique);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbAlignedDimension"))
        return in.status();
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 12:
            break;
        case 13:
            m_xLine1 = item.point;
            break;
        case 14:
            m_xLine2 = item.point;
            break;
        case 52:
            m_oblique = DxfFieldReader::radians(item);
            break;
        default:
            in.keep();
            break;
        }
    }
    return in.status();
}

Acad::ErrorStatus AcDbAlignedDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbDimension::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbAlignedDimension");
    filer->writePoint3d(13, m_xLine1);
    filer->writePoint3d(14, m_xLine2);
    if (m_oblique != 0.0)
        filer->writeDouble(52, DxfFieldReader::degrees(m_oblique));
    return filer->filerStatus();
}
