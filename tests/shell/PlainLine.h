#pragma once
// An untagged line on a layer (made when missing) of the drawing, for the
// shell's tests.

#include "drawing/QVAxis.h"

#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbLine.h"

#include <gtest/gtest.h>

inline AcDbObjectId plainLine(AcDbDatabase* db, const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to)
{
    CQVAxis().CreateLayer(layer, 3, 0);
    auto* line = new AcDbLine(from, to);
    line->setLayer(layer);
    AcDbObjectId id;
    EXPECT_EQ(1, CGUtilDb::append(db, line, id));
    line->close();
    return id;
}
