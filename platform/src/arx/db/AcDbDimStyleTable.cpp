#include "arx/db/AcDbDimStyleTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, 0)

AcDbDimStyleTable::AcDbDimStyleTable() = default;

AcDbDimStyleTable::~AcDbDimStyleTable() = default;

Acad::ErrorStatus AcDbDimStyleTable::newIterator(AcDbDimStyleTableIterator*& iterator, bool atBeginning,
                                                 bool skipDeleted) const
{
    iterator = new AcDbDimStyleTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbDimStyleTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbDimStyleTableRecord::cast(record) != nullptr;
}
