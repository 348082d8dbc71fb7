#pragma once
// The facade other modules of the suite use to ask about the axis grids of
// a drawing and to create grids. It keeps no state: callers make one on the
// stack, or call the static members.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class AcDbDatabase;
class CAxisXML;

class CAxisExport {
public:
    CAxisExport() = default;
    CAxisExport(const CAxisExport&) = default;
    CAxisExport& operator=(const CAxisExport&) = default;
    virtual ~CAxisExport() = default;

    // Draws the grid of the definition into the working drawing, placed at
    // the insertion point without a drag. 1 when the whole grid was drawn;
    // 0 with nothing drawn (no definition, or a part that could not be made).
    int CreateAxis(CAxisXML* definition, AcGePoint3d insertion);
    // Makes the three axis layers in the database and answers a new grid
    // identity for AppendAxisObj; "" with nothing made for a null database.
    CString CreateAxis(AcDbDatabase* db);
};
