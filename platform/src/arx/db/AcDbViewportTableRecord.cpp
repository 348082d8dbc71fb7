#include "arx/db/AcDbViewportTableRecord.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbSymbolTableRecord, 0)

AcDbViewportTableRecord::AcDbViewportTableRecord() = default;

AcDbViewportTableRecord::~AcDbViewportTableRecord() = default;
