#pragma once
// A fresh current drawing and an in-memory project for the facade's tests.

#include "drawing/QVAxisTestFixture.h"

#include "query/AxisExport.h"

#include "arxbase/QvLayer.h"
#include "project/AccessProject_LayerInfoTable.h"

namespace axisexporttest {

using namespace qvaxistest;

inline void setProjectAxisLayer(const CString& name, int colour)
{
    CAccessProject_LayerInfoTable table;
    ASSERT_EQ(1, table.SetLayerInfo(1001, name, colour, -3, L"Continuous", 1,
                                    CAccessProject_LayerInfoTable::kWholeProject));
}

inline bool hasLayer(AcDbDatabase* db, const CString& name)
{
    return !QvLayer::GetLayerId(db, name).isNull();
}

class AxisExportTest : public DrawingTest {
protected:
    CAxisExport facade;
};

} // namespace axisexporttest
