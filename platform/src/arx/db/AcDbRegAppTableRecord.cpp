#include "arx/db/AcDbRegAppTableRecord.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, 0)

AcDbRegAppTableRecord::AcDbRegAppTableRecord() = default;

AcDbRegAppTableRecord::~AcDbRegAppTableRecord() = default;
