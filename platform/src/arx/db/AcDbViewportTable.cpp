#include "arx/db/AcDbViewportTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable, 0)

AcDbViewportTable::AcDbViewportTable() = default;

AcDbViewportTable::~AcDbViewportTable() = default;

Acad::ErrorStatus AcDbViewportTable::newIterator(AcDbViewportTableIterator*& iterator, bool atBeginning,
                                                 bool skipDeleted) const
{
    iterator = new AcDbViewportTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbViewportTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbViewportTableRecord::cast(record) != nullptr;
}
