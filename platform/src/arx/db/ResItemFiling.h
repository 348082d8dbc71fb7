#pragma once
// Filing a list of groups through a DWG filer (extended data, xrecords).

#include "arx/db/detail/ResItem.h"

class AcDbDwgFiler;

void dwgOutItems(AcDbDwgFiler* filer, const ResItemList& items);
// Reads a list written by dwgOutItems; the filer's status tells failure.
ResItemList dwgInItems(AcDbDwgFiler* filer);
