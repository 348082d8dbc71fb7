#include "arx/db/AcDbLayerTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, 0)

AcDbLayerTable::AcDbLayerTable() = default;

AcDbLayerTable::~AcDbLayerTable() = default;

Acad::ErrorStatus AcDbLayerTable::newIterator(AcDbLayerTableIterator*& iterator, bool atBeginning,
                                              bool skipDeleted) const
{
    iterator = new AcDbLayerTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbLayerTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbLayerTableRecord::cast(record) != nullptr;
}
