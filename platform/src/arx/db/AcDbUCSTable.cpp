#include "arx/db/AcDbUCSTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbUCSTable, AcDbSymbolTable, 0)

AcDbUCSTable::AcDbUCSTable() = default;

AcDbUCSTable::~AcDbUCSTable() = default;

Acad::ErrorStatus AcDbUCSTable::newIterator(AcDbUCSTableIterator*& iterator, bool atBeginning, bool skipDeleted) const
{
    iterator = new AcDbUCSTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbUCSTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbUCSTableRecord::cast(record) != nullptr;
}
