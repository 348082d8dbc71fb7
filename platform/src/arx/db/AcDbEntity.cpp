#include "arx/db/AcDbEntity.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/DxfFieldReader.h"

#include <cmath>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

namespace {

// The record of that name in the database's table; null when there is none.
template <class Table>
AcDbObjectId findRecord(AcDbDatabase* database, AcDbObjectId (AcDbDatabase::*tableId)() const, const CString& name)
{
    if (database == nullptr)
        return AcDbObjectId();
    const AcDbObject::InternalRead internal;
    Table* table = Table::cast(database->objectAt((database->*tableId)()));
    AcDbObjectId id;
    if (table == nullptr || table->getAt(name.GetString(), id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

AcDbObjectId findLayer(AcDbDatabase* database, const CString& name)
{
    return findRecord<AcDbLayerTable>(database, &AcDbDatabase::layerTableId, name);
}

AcDbObjectId findLinetype(AcDbDatabase* database, const CString& name)
{
    return findRecord<AcDbLinetypeTable>(database, &AcDbDatabase::linetypeTableId, name);
}

CString recordName(AcDbObjectId id)
{
    if (!id.isValid())
        return CString();
    const AcDbSymbolTableRecord* record = AcDbSymbolTableRecord::cast(id.database()->objectAt(id));
    return record != nullptr ? record->name() : CString();
}

// Points a reference (id and remembered name) at the named record of the
// entity's database, or of the working one; with no database at all only
// the name is kept.
Acad::ErrorStatus setReferenceByName(AcDbDatabase* database, const wchar_t* name,
                                     AcDbObjectId (*find)(AcDbDatabase*, const CString&), AcDbObjectId& refId,
                                     SharedName& refName)
{
    if (name == nullptr || *name == 0)
        return Acad::eInvalidInput;
    AcDbDatabase* db = database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) {
        refName = CString(name);
        refId.setNull();
        return Acad::eOk;
    }
    const AcDbObjectId id = find(db, CString(name));
    if (id.isNull())
        return Acad::eKeyNotFound;
    refId = id;
    refName = recordName(id);
    return Acad::eOk;
}

// Points a reference at a record given by id, which must be a live record of
// the class, in the entity's database when it has one.
Acad::ErrorStatus setReferenceById(AcDbDatabase* database, AcDbObjectId id, AcRxClass* recordClass, AcDbObjectId& refId,
                                   SharedName& refName)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (!id.isValid() || id.isErased())
        return Acad::eWasErased;
    if (!id.objectClass()->isDerivedFrom(recordClass))
        return Acad::eWrongObjectType;
    if (database != nullptr && id.database() != database)
        return Acad::eWrongDatabase;
    refId = id;
    refName = recordName(id);
    return Acad::eOk;
}

} // namespace

AcDbEntity::AcDbEntity() = default;

AcDbEntity::~AcDbEntity() = default;

CString AcDbEntity::layer() const
{
    assertReadEnabled();
    CString name = recordName(m_layerId); // not const: returned by move
    if (!name.IsEmpty())
        return name;
    return m_layerName.IsEmpty() ? CString(L"0") : m_layerName.str();
}

Acad::ErrorStatus AcDbEntity::setLayer(const wchar_t* layerName, bool doSubents, bool allowHiddenLayer)
{
    (void)doSubents;
    (void)allowHiddenLayer;
    assertWriteEnabled();
    return setReferenceByName(database(), layerName, findLayer, m_layerId, m_layerName);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool doSubents, bool allowHiddenLayer)
{
    (void)doSubents;
    (void)allowHiddenLayer;
    assertWriteEnabled();
    return setReferenceById(database(), layerId, AcDbLayerTableRecord::desc(), m_layerId, m_layerName);
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents)
{
    (void)doSubents;
    assertWriteEnabled();
    m_color = color;
    return Acad::eOk;
}

Adesk::UInt16 AcDbEntity::colorIndex() const
{
    assertReadEnabled();
    return m_color.colorIndex();
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, bool doSubents)
{
    (void)doSubents;
    if (index > 256)
        return Acad::eBadColorIndex;
    assertWriteEnabled();
    return m_color.setColorIndex(index);
}

CString AcDbEntity::linetype() const
{
    assertReadEnabled();
    const CString name = recordName(m_linetypeId);
    if (!name.IsEmpty())
        return name;
    return m_linetypeName.IsEmpty() ? CString(L"ByLayer") : m_linetypeName.str();
}

void AcDbEntity::setDatabaseDefaults()
{
    setDatabaseDefaults(database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase());
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database)
{
    if (database == nullptr)
        return;
    assertWriteEnabled();
    m_layerId = database->clayer();
    m_layerName = recordName(m_layerId);
    m_linetypeId = database->celtype();
    m_linetypeName = recordName(m_linetypeId);
    m_color = AcCmColor();
    m_linetypeScale = 1.0;
}

void AcDbEntity::adoptDatabaseReferences(AcDbDatabase* database)
{
    if (m_layerId.isNull() || m_layerId.database() != database || m_layerId.isErased()) {
        AcDbObjectId id = m_layerName.IsEmpty() ? AcDbObjectId() : findLayer(database, m_layerName);
        m_layerId = id.isNull() ? database->clayer() : id;
        m_layerName = recordName(m_layerId);
    }
    if (m_linetypeId.isNull() || m_linetypeId.database() != database || m_linetypeId.isErased()) {
        AcDbObjectId id = m_linetypeName.IsEmpty() ? AcDbObjectId() : findLinetype(database, m_linetypeName);
        m_linetypeId = id.isNull() ? database->byLayerLinetype() : id;
        m_linetypeName = recordName(m_linetypeId);
    }
}

bool AcDbEntity::cloneMeForDragging() { return subCloneMeForDragging(); }

bool AcDbEntity::subCloneMeForDragging() { return true; }

void AcDbEntity::subAddedToDatabase(AcDbDatabase* database)
{
    adoptDatabaseReferences(database);
    AcDbObject::subAddedToDatabase(database);
}

bool AcDbEntity::isOnLockedLayer() const
{
    if (database() == nullptr)
        return false;
    const AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(database()->objectAt(m_layerId));
    return layer != nullptr && layer->isLocked();
}

Acad::ErrorStatus AcDbEntity::subOpen(AcDb::OpenMode mode)
{
    if (mode == AcDb::kForWrite && isOnLockedLayer())
        return Acad::eOnLockedLayer;
    return AcDbObject::subOpen(mode);
}

Acad::ErrorStatus AcDbEntity::subClose() { return AcDbObject::subClose(); }

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // A non-finite entry would leave coordinates no file can hold.
    for (const auto& row : xform.entry) {
        for (double value : row) {
            if (!std::isfinite(value))
                return Acad::eInvalidInput;
        }
    }
    return subTransformBy(xform);
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    return subGetGeomExtents(extents);
}

Acad::ErrorStatus AcDbEntity::highlight() const
{
    assertReadEnabled();
    m_highlighted = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() const
{
    assertReadEnabled();
    m_highlighted = false;
    return Acad::eOk;
}

void AcDbEntity::recordGraphicsModified(bool setModified)
{
    assertWriteEnabled(false, setModified);
    ++m_graphicsModified;
}

Adesk::Boolean AcDbEntity::worldDraw(AcGiWorldDraw* mode) { return subWorldDraw(mode); }

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const
{
    return subGetGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::getStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    return subGetStretchPoints(stretchPoints);
}

Acad::ErrorStatus AcDbEntity::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveStretchPointsAt(indices, offset);
}

void AcDbEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType)
{
    (void)mode;
    (void)saveType;
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d& xform)
{
    (void)xform;
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents& extents) const
{
    (void)extents;
    return Acad::eInvalidExtents;
}

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw* mode)
{
    (void)mode;
    return true;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray& entitySet) const
{
    (void)entitySet;
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const
{
    (void)osnapModes;
    (void)geomIds;
    return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                               const int gripSize, const AcGeVector3d& curViewDir,
                                               const int bitflags) const
{
    (void)grips;
    (void)curViewUnitSize;
    (void)gripSize;
    (void)curViewDir;
    (void)bitflags;
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  const int bitflags)
{
    (void)gripAppData;
    (void)offset;
    (void)bitflags;
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    (void)stretchPoints;
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    (void)indices;
    (void)offset;
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeHardPointerId(m_layerId);
    filer->writeString(layer().GetString());
    filer->writeHardPointerId(m_linetypeId);
    filer->writeString(linetype().GetString());
    filer->writeUInt32(m_color.color());
    filer->writeDouble(m_linetypeScale);
    filer->writeInt16(static_cast<Adesk::Int16>(m_visibility));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    AcDbObjectId layerId, linetypeId;
    CString layerName, linetypeName;
    Adesk::UInt32 color = 0;
    double scale = 1.0;
    Adesk::Int16 visibility = 0;
    filer->readHardPointerId(&layerId);
    filer->readString(layerName);
    filer->readHardPointerId(&linetypeId);
    filer->readString(linetypeName);
    filer->readUInt32(&color);
    filer->readDouble(&scale);
    filer->readInt16(&visibility);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_layerId = layerId;
    m_layerName = layerName;
    m_linetypeId = linetypeId;
    m_linetypeName = linetypeName;
    m_color.setColor(color);
    m_linetypeScale = scale;
    m_visibility = visibility == AcDb::kInvisible ? AcDb::kInvisible : AcDb::kVisible;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbEntity");
    filer->writeString(AcDb::kDxfLayerName, layer());
    const CString type = linetype();
    if (type.CompareNoCase(L"ByLayer") != 0)
        filer->writeString(AcDb::kDxfLinetypeName, type);
    if (!m_color.isByLayer())
        filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(m_color.colorIndex()));
    if (m_color.isByColor())
        filer->writeInt32(420, static_cast<Adesk::Int32>(m_color.color() & 0x00FFFFFF));
    if (m_linetypeScale != 1.0)
        filer->writeDouble(AcDb::kDxfLinetypeScale, m_linetypeScale);
    if (m_visibility == AcDb::kInvisible)
        filer->writeInt16(AcDb::kDxfVisibility, 1);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer)
{
    Acad::ErrorStatus status = AcDbObject::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    if (!filer->atSubclassData(L"AcDbEntity")) {
        filer->setError(Acad::eMissingDxfField, L"\nError: expected the AcDbEntity subclass marker");
        return filer->filerStatus();
    }
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        switch (item.code) {
        case AcDb::kDxfLayerName:
            m_layerName = item.text;
            m_layerId = findLayer(database(), item.text);
            break;
        case AcDb::kDxfLinetypeName:
            m_linetypeName = item.text;
            m_linetypeId = findLinetype(database(), item.text);
            break;
        case AcDb::kDxfColor:
            if (m_color.setColorIndex(static_cast<Adesk::UInt16>(item.integer < 0 ? -item.integer : item.integer)) !=
                Acad::eOk)
                filer->setError(Acad::eBadColorIndex, L"\nError: bad colour index %d", static_cast<int>(item.integer));
            break;
        case 420:
            m_color.setRGB(static_cast<Adesk::UInt8>((item.integer >> 16) & 0xFF),
                           static_cast<Adesk::UInt8>((item.integer >> 8) & 0xFF),
                           static_cast<Adesk::UInt8>(item.integer & 0xFF));
            break;
        case AcDb::kDxfLinetypeScale:
            m_linetypeScale = item.real > 0.0 ? item.real : 1.0;
            break;
        case AcDb::kDxfVisibility:
            m_visibility = item.integer != 0 ? AcDb::kInvisible : AcDb::kVisible;
            break;
        default:
            if (DxfFieldReader::KeepUnknown(filer, item, L"AcDbEntity"))
                break;
            filer->pushBackItem();
            return filer->filerStatus();
        }
        if (filer->filerStatus() != Acad::eOk)
            return filer->filerStatus();
    }
    return filer->filerStatus();
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject(entity, id, mode, openErased);
}

Acad::ErrorStatus acdbQueueForRegen(const AcDbObjectId* ids, Adesk::UInt32 count)
{
    if (ids == nullptr && count > 0)
        return Acad::eInvalidInput;
    for (Adesk::UInt32 i = 0; i < count; ++i) {
        if (ids[i].isValid())
            ids[i].database()->queueForRegen(ids[i]);
    }
    return Acad::eOk;
}
