#include "arx/db/AcDbUCSTableRecord.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, 0)

AcDbUCSTableRecord::AcDbUCSTableRecord() = default;

AcDbUCSTableRecord::~AcDbUCSTableRecord() = default;
