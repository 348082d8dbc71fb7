#include "arx/db/AcDbLayerTableRecord.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/DxfFieldReader.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0)

namespace {
constexpr Adesk::Int16 kFrozenFlag = 1;
constexpr Adesk::Int16 kLockedFlag = 4;
} // namespace

AcDbLayerTableRecord::AcDbLayerTableRecord() { m_color.setColorIndex(7); }

AcDbLayerTableRecord::~AcDbLayerTableRecord() = default;

AcCmColor AcDbLayerTableRecord::color() const
{
    assertReadEnabled();
    return m_color;
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color)
{
    assertWriteEnabled();
    if (color.isByLayer() || color.isByBlock())
        return Acad::eBadColor;
    m_color = color;
    return Acad::eOk;
}

AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const
{
    assertReadEnabled();
    return m_linetypeId;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id)
{
    assertWriteEnabled();
    m_linetypeId = id;
    return Acad::eOk;
}

bool AcDbLayerTableRecord::isLocked() const { return m_locked; }

Acad::ErrorStatus AcDbLayerTableRecord::setIsLocked(bool locked)
{
    assertWriteEnabled();
    m_locked = locked;
    return Acad::eOk;
}

Adesk::Int16 AcDbLayerTableRecord::standardFlags() const
{
    return static_cast<Adesk::Int16>((m_frozen ? kFrozenFlag : 0) | (m_locked ? kLockedFlag : 0));
}

void AcDbLayerTableRecord::setStandardFlags(Adesk::Int16 flags)
{
    m_frozen = (flags & kFrozenFlag) != 0;
    m_locked = (flags & kLockedFlag) != 0;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeUInt32(m_color.color());
    filer->writeHardPointerId(m_linetypeId);
    filer->writeBool(m_locked);
    filer->writeBool(m_frozen);
    filer->writeBool(m_off);
    filer->writeBool(m_plottable);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt32 color = 0;
    filer->readUInt32(&color);
    filer->readHardPointerId(&m_linetypeId);
    filer->readBool(&m_locked);
    filer->readBool(&m_frozen);
    filer->readBool(&m_off);
    filer->readBool(&m_plottable);
    m_color.setColor(color);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbSymbolTableRecord::dxfOutFields(filer);
    const auto index = static_cast<Adesk::Int16>(m_color.colorIndex());
    filer->writeInt16(AcDb::kDxfColor, m_off ? static_cast<Adesk::Int16>(-index) : index);
    if (m_color.isByColor())
        filer->writeInt32(420, static_cast<Adesk::Int32>(m_color.color() & 0x00FFFFFF));
    const AcDbSymbolTableRecord* linetype =
        database() != nullptr ? AcDbSymbolTableRecord::cast(database()->objectAt(m_linetypeId)) : nullptr;
    filer->writeString(AcDb::kDxfLinetypeName, linetype != nullptr ? linetype->name() : CString(L"Continuous"));
    filer->writeBool(AcDb::kDxfBool, m_plottable);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus status = AcDbSymbolTableRecord::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == AcDb::kDxfColor) {
            m_off = item.integer < 0;
            if (m_color.setColorIndex(static_cast<Adesk::Int16>(m_off ? -item.integer : item.integer)) != Acad::eOk)
                filer->setError(Acad::eBadColorIndex, L"\nError: bad layer colour %d", static_cast<int>(item.integer));
        } else if (item.code == 420) {
            m_color.setRGB(static_cast<Adesk::UInt8>((item.integer >> 16) & 0xFF),
                           static_cast<Adesk::UInt8>((item.integer >> 8) & 0xFF),
                           static_cast<Adesk::UInt8>(item.integer & 0xFF));
        } else if (item.code == AcDb::kDxfLinetypeName) {
            AcDbDatabase* db = filer->database() != nullptr ? filer->database() : database();
            const AcDbObject::InternalRead internal;
            AcDbLinetypeTable* table =
                db != nullptr ? AcDbLinetypeTable::cast(db->objectAt(db->linetypeTableId())) : nullptr;
            AcDbObjectId id;
            if (table != nullptr && table->getAt(item.text.GetString(), id) == Acad::eOk)
                m_linetypeId = id;
        } else if (item.code == AcDb::kDxfBool) {
            m_plottable = item.integer != 0;
        } else if (!readStandardFlags(item) && !DxfFieldReader::KeepUnknown(filer, item, recordSubclassName())) {
            filer->pushBackItem();
            break;
        }
        if (filer->filerStatus() != Acad::eOk)
            break;
    }
    return filer->filerStatus();
}
