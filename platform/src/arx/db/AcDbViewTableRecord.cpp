#include "arx/db/AcDbViewTableRecord.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbSymbolTableRecord, 0)

AcDbViewTableRecord::AcDbViewTableRecord() = default;

AcDbViewTableRecord::~AcDbViewTableRecord() = default;
