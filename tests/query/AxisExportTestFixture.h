#pragma once
// A fresh current drawing and an in-memory project for the facade's tests.

#include "AxisMapTestFixture.h"

#include "query/AxisExport.h"

#include "arxbase/GUtilDb.h"
#include "arxbase/QvLayer.h"
#include "project/AccessProject_LayerInfoTable.h"

#include "arx/db/AcDbLine.h"

namespace axisexporttest {

using namespace qvaxistest;

inline void setProjectAxisLayer(const CString& name, int colour)
{
    CAccessProject_LayerInfoTable table;
    ASSERT_EQ(
        1, table.SetLayerInfo(1001, name, colour, -3, L"Continuous", 1, CAccessProject_LayerInfoTable::kWholeProject));
}

inline bool hasLayer(AcDbDatabase* db, const CString& name) { return !QvLayer::GetLayerId(db, name).isNull(); }

// The axis line of the number among the ids.
inline AcDbObjectId axisNamed(const AcDbObjectIdArray& ids, const CString& number)
{
    for (const AcDbObjectId& id : ids) {
        const Tag tag = tagOf(id);
        if ((tag.kind & 1) != 0 && tag.number == number)
            return id;
    }
    ADD_FAILURE() << "no axis line " << number.ToUtf8();
    return AcDbObjectId();
}

// A line on the layer (made when missing) in the database's model space.
inline AcDbObjectId lineOnLayer(AcDbDatabase* db, const AcGePoint3d& a, const AcGePoint3d& b, const CString& layer)
{
    CQVAxis().CreateLayer(layer, 1, 0);
    auto* line = new AcDbLine(a, b);
    AcDbObjectId id;
    EXPECT_EQ(1, CGUtilDb::append(db, line, id));
    line->setLayer(layer);
    line->close();
    return id;
}

class AxisExportTest : public DrawingTest {
protected:
    CAxisExport facade;
};

// The 3 x 3 straight grid drawn: bay lines 1, 2, 3 at x = 0, 3000, 6000 and
// depth lines A, B, C at y = 0, 3000, 6000, each running 500 beyond the others.
class DrawnGridTest : public AxisExportTest {
protected:
    void SetUp() override
    {
        AxisExportTest::SetUp();
        CAxisXML_Line grid = straightGrid();
        drawn = draw(grid);
        for (const wchar_t* number : {L"1", L"2", L"3", L"A", L"B", L"C"})
            axes.append(axisNamed(drawn, number));
    }
    AcDbObjectId axis(const wchar_t* number) const { return axisNamed(drawn, number); }

    AcDbObjectIdArray drawn;
    AcDbObjectIdArray axes;
};

} // namespace axisexporttest
