#include "arx/db/AcDbBlockTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, 0)

AcDbBlockTable::AcDbBlockTable() = default;

AcDbBlockTable::~AcDbBlockTable() = default;

Acad::ErrorStatus AcDbBlockTable::newIterator(AcDbBlockTableIterator*& iterator, bool atBeginning,
                                              bool skipDeleted) const
{
    iterator = new AcDbBlockTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbBlockTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbBlockTableRecord::cast(record) != nullptr;
}
