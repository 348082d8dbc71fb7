#include "arx/db/AcDbTextStyleTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, 0)

AcDbTextStyleTable::AcDbTextStyleTable() = default;

AcDbTextStyleTable::~AcDbTextStyleTable() = default;

Acad::ErrorStatus AcDbTextStyleTable::newIterator(AcDbTextStyleTableIterator*& iterator, bool atBeginning,
                                                  bool skipDeleted) const
{
    iterator = new AcDbTextStyleTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbTextStyleTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbTextStyleTableRecord::cast(record) != nullptr;
}
