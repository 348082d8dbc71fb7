#include "arx/db/AcDbLinetypeTable.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, 0)

AcDbLinetypeTable::AcDbLinetypeTable() = default;

AcDbLinetypeTable::~AcDbLinetypeTable() = default;

Acad::ErrorStatus AcDbLinetypeTable::newIterator(AcDbLinetypeTableIterator*& iterator, bool atBeginning,
                                                 bool skipDeleted) const
{
    iterator = new AcDbLinetypeTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

bool AcDbLinetypeTable::acceptsRecord(const AcDbSymbolTableRecord* record) const
{
    return AcDbLinetypeTableRecord::cast(record) != nullptr;
}
