#include "arx/db/AcDbBlockReference.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/BlockExtentsCache.h"
#include "arx/db/BlockNesting.h"
#include "arx/db/DxfFieldReader.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, 0, 0, 0, INSERT, AutoCAD)

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord),
      m_position(position)
{
}

AcDbBlockReference::~AcDbBlockReference() = default;

AcDbObjectId AcDbBlockReference::blockTableRecord() const
{
    assertReadEnabled();
    return m_block;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId block)
{
    assertWriteEnabled();
    if (BlockNesting::checkInsert(isDatabaseResident() ? ownerId() : AcDbObjectId(), block) != Acad::eOk)
        return Acad::eSelfReference;
    m_block = block;
    return Acad::eOk;
}

AcGePoint3d AcDbBlockReference::position() const
{
    assertReadEnabled();
    return m_position;
}

AcGeScale3d AcDbBlockReference::scaleFactors() const
{
    assertReadEnabled();
    return m_scale;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale)
{
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_scale = scale;
    return Acad::eOk;
}

double AcDbBlockReference::rotation() const
{
    assertReadEnabled();
    return m_rotation;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation)
{
    assertWriteEnabled();
    m_rotation = rotation;
    return Acad::eOk;
}

AcGeVector3d AcDbBlockReference::normal() const
{
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const
{
    assertReadEnabled();
    AcGeMatrix3d scale;
    scale.entry[0][0] = m_scale.sx;
    scale.entry[1][1] = m_scale.sy;
    scale.entry[2][2] = m_scale.sz;
    const AcGeMatrix3d place = AcGeMatrix3d::translation(m_position.asVector()) * AcGeMatrix3d::planeToWorld(m_normal) *
                               AcGeMatrix3d::rotation(m_rotation, AcGeVector3d::kZAxis);
    return place * scale * AcGeMatrix3d::translation(-blockOrigin().asVector());
}

AcGePoint3d AcDbBlockReference::blockOrigin() const
{
    AcDbBlockTableRecord* block = nullptr;
    if (m_block.isNull() || acdbOpenObject(block, m_block, AcDb::kForRead) != Acad::eOk)
        return AcGePoint3d::kOrigin;
    const AcGePoint3d origin = block->origin();
    block->close();
    return origin;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!xform.isUniScaledOrtho())
        return Acad::eNotApplicable;
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    const AcGeVector3d along = xform * (toWorld * AcGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0.0));
    const AcGeVector3d across = xform * (toWorld * AcGeVector3d(-std::sin(m_rotation), std::cos(m_rotation), 0.0));
    const double scale = xform.scale();
    m_position.transformBy(xform);
    m_normal = (xform * m_normal).normal();
    const AcGeVector3d inPlane = AcGeMatrix3d::worldToPlane(m_normal) * along;
    m_rotation = std::atan2(inPlane.y, inPlane.x);
    // A reflection shows as a negative y factor.
    const double side = across.dotProduct(m_normal.crossProduct(along)) < 0.0 ? -1.0 : 1.0;
    m_scale = AcGeScale3d(m_scale.sx * scale, m_scale.sy * scale * side, m_scale.sz * scale);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const
{
    // The block's box, transformed: a little looser than the entities'
    // own extents for a rotated insert.
    AcDbExtents inBlock;
    if (BlockExtentsCache::extentsOf(m_block, inBlock) != Acad::eOk)
        return Acad::eInvalidExtents;
    inBlock.transformBy(blockTransform());
    extents = inBlock;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->readHardPointerId(&m_block);
    filer->readPoint3d(&m_position);
    filer->readDouble(&m_scale.sx);
    filer->readDouble(&m_scale.sy);
    filer->readDouble(&m_scale.sz);
    filer->readDouble(&m_rotation);
    filer->readVector3d(&m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeHardPointerId(m_block);
    filer->writePoint3d(m_position);
    filer->writeDouble(m_scale.sx);
    filer->writeDouble(m_scale.sy);
    filer->writeDouble(m_scale.sz);
    filer->writeDouble(m_rotation);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbBlockReference"))
        return in.status();
    AcGePoint3d ocsPosition;
    bool named = false;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 2:
            named = true;
            if (in.database() != nullptr)
                readBlockName(in, item);
            break;
        case 10:
            ocsPosition = item.point;
            break;
        case 41:
        case 42:
            if (item.real == 0.0)
                in.fail(item, L"zero scale");
            (item.code == 41 ? m_scale.sx : m_scale.sy) = item.real;
            break;
        case 43:
            // 2D writers put a zero Z scale: it stands for a flat insert.
            m_scale.sz = item.real == 0.0 ? 1.0 : item.real;
            break;
        case 50:
            m_rotation = DxfFieldReader::radians(item);
            break;
        case 210:
            in.readNormal(item, m_normal);
            break;
        default:
            in.keep();
            break;
        }
    }
    m_position = AcGeMatrix3d::planeToWorld(m_normal) * ocsPosition;
    if (!named && in.status() == Acad::eOk)
        filer->setError(Acad::eMissingDxfField, L"\nError: the block name (group 2) is missing");
    return in.status();
}

void AcDbBlockReference::readBlockName(DxfFieldReader& in, const ResItem& item)
{
    m_block = DxfFieldReader::recordId(in.database()->blockTableId(), item.text);
    if (m_block.isNull()) {
        in.fail(item, L"unknown block");
        return;
    }
    if (BlockNesting::checkInsert(isDatabaseResident() ? ownerId() : AcDbObjectId(), m_block) != Acad::eOk) {
        const CString what = L"block " + item.text + L" is a layout or would contain itself";
        in.fail(item, what.GetString());
    }
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbBlockReference");
    filer->writeString(2, DxfFieldReader::recordName(m_block));
    filer->writePoint3d(10, AcGeMatrix3d::worldToPlane(m_normal) * m_position);
    if (m_scale.sx != 1.0)
        filer->writeDouble(41, m_scale.sx);
    if (m_scale.sy != 1.0)
        filer->writeDouble(42, m_scale.sy);
    if (m_scale.sz != 1.0)
        filer->writeDouble(43, m_scale.sz);
    if (m_rotation != 0.0)
        filer->writeDouble(50, DxfFieldReader::degrees(m_rotation));
    if (m_normal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}
