#include "arx/db/AcDbRegAppTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, 0)

AcDbRegAppTable::AcDbRegAppTable() = default;

AcDbRegAppTable::~AcDbRegAppTable() = default;

Acad::ErrorStatus AcDbRegAppTable::newIterator(AcDbRegAppTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    iterator = new AcDbRegAppTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbRegAppTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbRegAppTableRecord::cast(record) != nullptr;
}
