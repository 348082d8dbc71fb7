#pragma once
// A fresh current drawing and an in-memory project for the grid drawer's
// tests, with grid definitions and readers of what was drawn.

#include "AxisXMLTestRows.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include "arxbase/GUtilDb.h"
#include "project/ProjectDatabase.h"
#include "vemo/QvDrag.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/doc/AcApDocManager.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace qvaxistest {

using axistest::pageText;
using axistest::Spacing;

// Bays of 3000 x 2 numbered 1 to 3 on both bay sides, depths of 3000 x 2
// numbered A to C on both depth sides, at right angles, numbered forward,
// every side shown, inserted at the lower left corner.
inline CAxisXML_Line straightGrid()
{
    CAxisXML_Line grid;
    grid.SetAxisAngle(90.0f);
    grid.SetAutoZH(6);
    grid.SetOriginAt(0);
    const CString bays = pageText({{L"3000", L"2", L"1", L"3"}});
    const CString depths = pageText({{L"3000", L"2", L"A", L"C"}});
    grid.SetXKJXML(bays);
    grid.SetSKJXML(bays);
    grid.SetZJSXML(depths);
    grid.SetYJSXML(depths);
    grid.SetXKJShow(1);
    grid.SetSKJShow(1);
    grid.SetZJSShow(1);
    grid.SetYJSShow(1);
    return grid;
}

inline void showSides(CAxisXML_Line& grid, int upper, int lower, int left, int right)
{
    grid.SetSKJShow(upper);
    grid.SetXKJShow(lower);
    grid.SetZJSShow(left);
    grid.SetYJSShow(right);
}

// Radial lines 1, 2, 3 at 0, 90 and 180 degrees from radius 5000 to 8000,
// arcs A (5000) and B (8000), both pages shown, centred on the origin.
inline CAxisXML_Arc arcGrid()
{
    CAxisXML_Arc grid;
    grid.SetMinRadius(5000.0f);
    grid.SetAutoZH(6);
    grid.SetOriginAt(0);
    grid.SetJSBZAt(0);
    grid.SetAlignStyle(0);
    grid.SetYXJXML(pageText({{L"90", L"2", L"1", L"3"}}, Spacing::Angle));
    grid.SetRadiusJSXML(pageText({{L"3000", L"1", L"A", L"B"}}, Spacing::RadialDepth));
    grid.SetYXJShow(1);
    grid.SetRadiusJSShow(1);
    return grid;
}

// The axis tag of an entity as the module's reader sees it.
struct Tag {
    int read = 0;
    CString app;
    CString layer;
    CString tagText;
    int kind = 0;
    CString number;
    CString text;
};

inline Tag tagOf(AcDbObjectId id)
{
    CQVEntBase reader;
    Tag tag;
    tag.read = reader.ReadAll(id);
    tag.app = reader.GetAppName();
    tag.layer = reader.GetLayer();
    tag.tagText = reader.xdataText;
    tag.kind = reader.kindFlags;
    tag.number = reader.GetAxisNum();
    tag.text = reader.GetAxisText();
    return tag;
}

// Opens the entity as T for reading and hands it to the check.
template <class T>
void withEntity(AcDbObjectId id, const std::function<void(const T&)>& check)
{
    T* entity = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForRead));
    check(*entity);
    entity->close();
}

inline CString layerOf(AcDbObjectId id)
{
    CString layer;
    withEntity<AcDbEntity>(id, [&](const AcDbEntity& e) { layer = e.layer(); });
    return layer;
}

// Every entity of the database's model space, in creation order.
inline AcDbObjectIdArray modelSpace(AcDbDatabase* db)
{
    AcDbObjectIdArray ids;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk)
            ids.append(id);
    }
    return ids;
}

// The ids whose tag passes the test.
inline AcDbObjectIdArray tagged(const AcDbObjectIdArray& ids, const std::function<bool(const Tag&)>& test)
{
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : ids) {
        if (test(tagOf(id)))
            out.append(id);
    }
    return out;
}

inline AcDbObjectIdArray ofKind(const AcDbObjectIdArray& ids, int kind)
{
    return tagged(ids, [kind](const Tag& t) { return t.kind == kind; });
}

inline void expectPoint(const AcGePoint3d& expected, const AcGePoint3d& actual, double tol = 1e-6)
{
    EXPECT_NEAR(expected.x, actual.x, tol) << "x";
    EXPECT_NEAR(expected.y, actual.y, tol) << "y";
    EXPECT_NEAR(expected.z, actual.z, tol) << "z";
}

// A new current drawing, an empty in-memory project (axis layer "QV_轴网",
// colour 1) and empty editor input for every test.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CProjectDatabase::OpenInMemory();
        acDocManager->closeAllDocuments();
        ASSERT_EQ(Acad::eOk, acDocManager->appContextNewDocument(nullptr));
        db = acdbHostApplicationServices()->workingDatabase();
        ASSERT_NE(nullptr, db);
        InputQueue::Clear();
        CQvDrag::ClearLastDrag();
        CommandLine::Clear();
    }

    void TearDown() override
    {
        InputQueue::Clear();
        acDocManager->closeAllDocuments();
        CProjectDatabase::OpenInMemory();
    }

    AcDbObjectIdArray draw(CAxisXML& definition, int noDrag = 1)
    {
        CQVAxis drawer(&definition);
        AcDbObjectIdArray ids;
        EXPECT_EQ(1, drawer.DrawGrid(ids, noDrag));
        return ids;
    }

    // Appends the entity to the drawing's model space and closes it.
    AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbObjectId id;
        EXPECT_EQ(1, CGUtilDb::append(db, entity, id));
        entity->close();
        return id;
    }

    AcDbDatabase* db = nullptr;
};

} // namespace qvaxistest
