#include "arx/db/IdTranslatingFiler.h"

IdTranslatingFiler::IdTranslatingFiler(AcDb::FilerType type, Translate translate)
    : AcDbMemoryDwgFiler(type),
      m_translate(std::move(translate))
{
}

Acad::ErrorStatus IdTranslatingFiler::writeSoftPointerId(const AcDbObjectId& id)
{
    return AcDbMemoryDwgFiler::writeSoftPointerId(m_translate(id, Kind::kSoftPointer));
}

Acad::ErrorStatus IdTranslatingFiler::writeHardPointerId(const AcDbObjectId& id)
{
    return AcDbMemoryDwgFiler::writeHardPointerId(m_translate(id, Kind::kHardPointer));
}

Acad::ErrorStatus IdTranslatingFiler::writeSoftOwnershipId(const AcDbObjectId& id)
{
    return AcDbMemoryDwgFiler::writeSoftOwnershipId(m_translate(id, Kind::kSoftOwnership));
}

Acad::ErrorStatus IdTranslatingFiler::writeHardOwnershipId(const AcDbObjectId& id)
{
    return AcDbMemoryDwgFiler::writeHardOwnershipId(m_translate(id, Kind::kHardOwnership));
}
