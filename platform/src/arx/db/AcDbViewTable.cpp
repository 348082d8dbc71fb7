#include "arx/db/AcDbViewTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable, 0)

AcDbViewTable::AcDbViewTable() = default;

AcDbViewTable::~AcDbViewTable() = default;

Acad::ErrorStatus AcDbViewTable::newIterator(AcDbViewTableIterator*& iterator, bool atBeginning, bool skipDeleted) const
{
    iterator = new AcDbViewTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbViewTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbViewTableRecord::cast(record) != nullptr;
}
