// Drawing whole grids: layers, identity, what is drawn for each kind, the
// rotation and the placement.

#include "support/QVAxisTestFixture.h"
#include "support/ScopedWorkingDatabase.h"

#include "grid/AxisXML.h"
#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"
#include "project/AccessProject_LayerInfoTable.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbDatabaseReactor.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"

#include <cmath>
#include <cwctype>
#include <limits>

using namespace qvaxistest;

namespace {

AcGePoint3d rotated(double x, double y, double degrees)
{
    const double a = degrees * kPi / 180.0;
    return AcGePoint3d(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a), 0.0);
}

AcGePoint3d startOf(AcDbObjectId id)
{
    AcGePoint3d start;
    withEntity<AcDbLine>(id, [&](const AcDbLine& line) { start = line.startPoint(); });
    return start;
}

// The axis line of a number among the drawn entities.
AcDbObjectId axisLine(const AcDbObjectIdArray& ids, const CString& number)
{
    for (const AcDbObjectId& id : ids) {
        const Tag tag = tagOf(id);
        if ((tag.kind & 0x1) != 0 && tag.number == number)
            return id;
    }
    ADD_FAILURE() << "no axis line " << number.ToUtf8();
    return AcDbObjectId();
}

int countHighlighted(const AcDbObjectIdArray& ids)
{
    int count = 0;
    for (const AcDbObjectId& id : ids)
        withEntity<AcDbEntity>(id, [&](const AcDbEntity& e) { count += e.isHighlighted() ? 1 : 0; });
    return count;
}

std::vector<CString> layerNames(AcDbDatabase* db)
{
    std::vector<CString> names;
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(Acad::eOk, db->getLayerTable(table, AcDb::kForRead));
    AcDbSymbolTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbSymbolTableRecord* record = nullptr;
        it->getRecord(record);
        names.push_back(record->name());
        record->close();
    }
    delete it;
    table->close();
    return names;
}

AcCmColor layerColour(AcDbDatabase* db, const CString& name)
{
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(Acad::eOk, db->getLayerTable(table, AcDb::kForRead));
    AcDbSymbolTableRecord* record = nullptr;
    AcCmColor colour;
    if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
        colour = AcDbLayerTableRecord::cast(record)->color();
        record->close();
    }
    table->close();
    return colour;
}

void setProjectAxisLayer(const CString& name, int colour)
{
    CAccessProject_LayerInfoTable table;
    ASSERT_EQ(
        1, table.SetLayerInfo(1001, name, colour, -3, L"Continuous", 1, CAccessProject_LayerInfoTable::kWholeProject));
}

// Makes the tags of every entity after the first few fail: once that many
// entities were appended to model space, the application table is held
// open for write, so no new entity can register its grid's application.
class FailTagsAfter : public AcDbDatabaseReactor {
public:
    FailTagsAfter(AcDbDatabase* db, int appended) : m_db(db), m_left(appended) { m_db->addReactor(this); }
    ~FailTagsAfter() override
    {
        m_db->removeReactor(this);
        if (m_table != nullptr)
            m_table->close();
    }
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (m_table == nullptr && object->ownerId() == m_db->modelSpaceId() && --m_left == 0)
            m_db->getRegAppTable(m_table, AcDb::kForWrite);
    }

private:
    AcDbDatabase* m_db;
    int m_left;
    AcDbRegAppTable* m_table = nullptr;
};

using GridTest = DrawingTest;

TEST_F(GridTest, LayerNamesComeFromTheProjectsLayerTable)
{
    {
        CQVAxis drawer;
        EXPECT_EQ(CString(L"QV_轴网"), drawer.GetAxisLayer());
        EXPECT_EQ(CString(L"QV_轴网dim"), drawer.GetDimLayer());
        EXPECT_EQ(CString(L"QV_轴网Aid"), drawer.GetAidLayer());
    }
    setProjectAxisLayer(L"轴线", 5);
    CQVAxis drawer;
    EXPECT_EQ(CString(L"轴线"), drawer.GetAxisLayer());
    EXPECT_EQ(CString(L"轴线dim"), drawer.GetDimLayer());
    EXPECT_EQ(CString(L"轴线Aid"), drawer.GetAidLayer());
}

TEST_F(GridTest, NewGridIdIsALowerCaseGuidWithoutBraces)
{
    CQVAxis drawer;
    const CString first = drawer.NewGridId();
    for (const CString& id : {first, drawer.NewGridId()}) {
        ASSERT_EQ(36, id.GetLength()) << id.ToUtf8();
        for (int i = 0; i < id.GetLength(); ++i) {
            const wchar_t c = id[i];
            if (i == 8 || i == 13 || i == 18 || i == 23)
                EXPECT_EQ(L'-', c) << id.ToUtf8();
            else
                EXPECT_TRUE(std::iswxdigit(c) && !std::iswupper(c)) << id.ToUtf8();
        }
    }
    EXPECT_NE(first, drawer.NewGridId());
}

TEST_F(GridTest, OnlyStraightAndArcDefinitionsAreDrawn)
{
    CAxisXML base;
    CQVAxis withoutDefinition;
    CQVAxis withBase(&base);
    for (CQVAxis* drawer : {&withoutDefinition, &withBase}) {
        AcDbObjectIdArray drawn;
        drawn.append(db->modelSpaceId());
        EXPECT_EQ(0, drawer->DrawGrid(drawn, 1));
        EXPECT_EQ(1, drawn.length());
    }
    EXPECT_EQ(0, modelSpace(db).length());
    EXPECT_EQ(std::vector<CString>{L"0"}, layerNames(db));
}

TEST_F(GridTest, NonFiniteAnglesAndRadiiDrawNothing)
{
    // The drawer's answer; nothing is drawn in any case.
    const auto drawNothing = [](CAxisXML& definition) {
        CQVAxis drawer(&definition);
        AcDbObjectIdArray drawn;
        const int answer = drawer.DrawGrid(drawn, 1);
        EXPECT_EQ(0, drawn.length());
        return answer;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float bad : {inf, -inf, nan}) {
        // A rotation is refused before anything is made.
        CAxisXML_Line rotated = straightGrid();
        rotated.SetRotateAngle(bad);
        CAxisXML_Arc turned = arcGrid();
        turned.SetRotateAngle(bad);
        EXPECT_EQ(0, drawNothing(rotated));
        EXPECT_EQ(0, drawNothing(turned));
    }
    EXPECT_EQ(std::vector<CString>{L"0"}, layerNames(db));
    for (float bad : {inf, -inf, nan}) {
        // The generators make no geometry of such an angle or radius.
        CAxisXML_Line slanted = straightGrid();
        slanted.SetAxisAngle(bad);
        CAxisXML_Arc opened = arcGrid();
        opened.SetMinRadius(bad);
        drawNothing(slanted);
        drawNothing(opened);
    }
    EXPECT_EQ(0, modelSpace(db).length());
}

TEST_F(GridTest, HiddenSidesLeaveAxisLinesEndingAtTheirGeneratedPoints)
{
    CAxisXML_Line grid = straightGrid();
    showSides(grid, 0, 0, 0, 0);
    const AcDbObjectIdArray ids = draw(grid);

    CGeAxis_Line generator(grid);
    generator.SetLineLayer(L"QV_轴网");
    generator.Analyse();
    const CGeAxis::LineArray& lines = generator.GetAxisLines();
    ASSERT_EQ(lines.GetSize(), ids.length());
    for (int i = 0; i < ids.length(); ++i) {
        withEntity<AcDbLine>(ids[i], [&](const AcDbLine& line) {
            EXPECT_EQ(lines[i].m_ptStart, line.startPoint());
            EXPECT_EQ(lines[i].m_ptEnd, line.endPoint());
            EXPECT_DOUBLE_EQ(lines[i].m_ptEnd.y, line.endPoint().y);
            EXPECT_EQ(CString(L"QV_轴网"), line.layer());
        });
        const Tag tag = tagOf(ids[i]);
        EXPECT_EQ(lines[i].m_nKind, tag.kind);
        EXPECT_EQ(lines[i].GetText1(), tag.number);
        EXPECT_EQ(lines[i].GetText1(), tag.text);
        EXPECT_EQ(CString(L"AXIS_A001"), tag.tagText);
        EXPECT_EQ(CString(L"QV_轴网"), tag.layer);
    }
    EXPECT_EQ(3, ofKind(ids, 0x601).length());
    EXPECT_EQ(3, ofKind(ids, 0x1801).length());
}

TEST_F(GridTest, OnlyTheChainsOfShownSidesAreDrawn)
{
    struct Case {
        int upper, lower, left, right;
        int sideBits;
    } cases[] = {
        {1, 0, 0, 0, 0x400},
        {0, 1, 0, 1, 0x200 | 0x1000},
        {1, 1, 1, 1, 0x1e00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sideBits);
        CAxisXML_Line grid = straightGrid();
        showSides(grid, c.upper, c.lower, c.left, c.right);
        const AcDbObjectIdArray ids = draw(grid);
        int sides = 0;
        for (int bit : {0x200, 0x400, 0x800, 0x1000})
            sides += (c.sideBits & bit) != 0 ? 1 : 0;
        // Per side: two segment dimensions, the overall one, and three
        // bubbles of four entities each; plus the six axis lines.
        EXPECT_EQ(6 + sides * (3 + 3 * 4), ids.length());
        const AcDbObjectIdArray chains = tagged(ids, [](const Tag& t) { return (t.kind & 0x1) == 0; });
        for (const AcDbObjectId& id : chains) {
            EXPECT_NE(0, tagOf(id).kind & c.sideBits);
            EXPECT_EQ(0, tagOf(id).kind & ~c.sideBits & 0x1e00);
            EXPECT_EQ(CString(L"QV_轴网dim"), layerOf(id));
        }
    }
}

TEST_F(GridTest, RadialLinesReachOnBeyondTheirGeneratedEnds)
{
    CAxisXML_Arc grid = arcGrid();
    grid.SetYXJShow(0);
    grid.SetRadiusJSShow(0);
    const AcDbObjectIdArray ids = draw(grid);
    ASSERT_EQ(5, ids.length());

    const AcDbObjectIdArray radial = ofKind(ids, 0x4001);
    ASSERT_EQ(3, radial.length());
    const AcGePoint3d starts[] = {{5000, 0, 0}, {0, 5000, 0}, {-5000, 0, 0}};
    const AcGePoint3d ends[] = {{10200, 0, 0}, {0, 10200, 0}, {-10200, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        withEntity<AcDbLine>(radial[i], [&](const AcDbLine& line) {
            expectPoint(starts[i], line.startPoint());
            expectPoint(ends[i], line.endPoint());
        });
    }
    const AcDbObjectIdArray arcs = ofKind(ids, 0x2001);
    ASSERT_EQ(2, arcs.length());
    const double radii[] = {5000.0, 8000.0};
    for (int i = 0; i < 2; ++i) {
        withEntity<AcDbArc>(arcs[i], [&](const AcDbArc& arc) {
            EXPECT_DOUBLE_EQ(radii[i], arc.radius());
            EXPECT_NEAR(0.0, arc.startAngle(), 1e-12);
            EXPECT_NEAR(kPi, arc.endAngle(), 1e-12);
        });
    }
}

TEST_F(GridTest, ArcGridIsTurnedByItsAlignmentStyle)
{
    struct Case {
        int style;
        float rotate;
        double degrees;
    } cases[] = {
        {0, 30.0f, 30.0},
        {1, 30.0f, -90.0}, // minus the total angle of 90
        {2, 30.0f, 0.0},   // 90 minus the total angle
        {3, 30.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CAxisXML_Arc grid = arcGrid();
        grid.SetYXJXML(pageText({{L"45", L"2", L"1", L"3"}}, Spacing::Angle));
        grid.SetAlignStyle(c.style);
        grid.SetRotateAngle(c.rotate);
        const AcDbObjectIdArray ids = draw(grid);
        expectPoint(rotated(5000, 0, c.degrees), startOf(axisLine(ids, L"1")));
    }
}

TEST_F(GridTest, StraightGridIsTurnedByItsRotateAngleAboutTheOrigin)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetRotateAngle(30.0f);
    InputQueue::QueuePoint(AcGePoint3d(1, 2, 0));
    const AcDbObjectIdArray ids = draw(grid, 1);
    expectPoint(rotated(0, -500, 30), startOf(axisLine(ids, L"1")));
    expectPoint(rotated(-500, 3000, 30), startOf(axisLine(ids, L"B")));
    // No drag: the queued answer is still there, and nothing stays highlighted.
    EXPECT_EQ(1, InputQueue::Pending());
    EXPECT_EQ(0, CQvDrag::LastDrag().ids.length());
    EXPECT_EQ(0, countHighlighted(ids));
}

TEST_F(GridTest, InsertionPointReceivesTheGridsCornerWithoutADrag)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetOriginAt(2); // the upper right corner, (6000, 6000)
    grid.SetRotateAngle(30.0f);
    const AcGePoint3d p(100000.0, 50000.0, 0.0);
    CQVAxis drawer(&grid);
    EXPECT_EQ(1, drawer.SetInsertPoint(p));
    InputQueue::QueuePoint(AcGePoint3d(1, 2, 0));
    AcDbObjectIdArray ids;
    ASSERT_EQ(1, drawer.DrawGrid(ids, 0));

    // Bay line 3 runs through the corner, 6500 above its start.
    const AcGePoint3d start = startOf(axisLine(ids, L"3"));
    const AcGePoint3d offset = rotated(0, 6500, 30);
    expectPoint(p, AcGePoint3d(start.x + offset.x, start.y + offset.y, 0.0));
    EXPECT_EQ(1, InputQueue::Pending());
    EXPECT_EQ(0, CQvDrag::LastDrag().ids.length());
}

TEST_F(GridTest, DragMovesTheGridFromItsRotatedInsertPoint)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetOriginAt(2);
    grid.SetRotateAngle(90.0f);
    InputQueue::QueuePoint(AcGePoint3d(0, 0, 0));
    const AcDbObjectIdArray ids = draw(grid, 0);

    // The corner (6000, 6000) turned to (-6000, 6000) is the base; it goes to the origin.
    const CQvDrag::DragRecord& drag = CQvDrag::LastDrag();
    expectPoint(AcGePoint3d(-6000, 6000, 0), drag.base);
    EXPECT_EQ(ids, drag.ids);
    EXPECT_EQ(ids.length(), drag.highlighted);
    EXPECT_EQ(0, countHighlighted(ids));
    expectPoint(AcGePoint3d(6500, -6000, 0), startOf(axisLine(ids, L"1")));
}

TEST_F(GridTest, CancelledDragLeavesTheGridWhereItWasGenerated)
{
    CAxisXML_Line grid = straightGrid();
    grid.SetRotateAngle(90.0f);
    const AcDbObjectIdArray ids = draw(grid, 0); // nothing queued: the drag is cancelled
    EXPECT_EQ(ids.length(), CQvDrag::LastDrag().ids.length());
    expectPoint(AcGePoint3d(500, 0, 0), startOf(axisLine(ids, L"1")));
    EXPECT_EQ(0, countHighlighted(ids));
}

TEST_F(GridTest, GridIsDrawnIntoTheWorkingDatabaseAndFoundThere)
{
    // The current document already holds a grid; the new one goes to
    // another drawing made the working database.
    CAxisXML_Line earlier = straightGrid();
    const AcDbObjectIdArray current = draw(earlier);
    AcDbDatabase other;
    CAxisXML_Arc grid = arcGrid();
    CQVAxis drawer(&grid);
    AcDbObjectIdArray ids;
    int answer = 0;
    {
        ScopedWorkingDatabase working(&other);
        answer = drawer.DrawGrid(ids, 1);
    }

    EXPECT_EQ(1, answer);
    EXPECT_EQ(modelSpace(&other), ids);
    EXPECT_EQ(current, modelSpace(db));
    ASSERT_LT(0, ids.length());
    const CString app = tagOf(ids.first()).app;
    EXPECT_EQ(ids.length(), tagged(ids, [&](const Tag& t) { return t.app == app; }).length());
    EXPECT_EQ(3, ofKind(ids, 0x4001).length());
}

TEST_F(GridTest, DrawnIdsFollowThoseAlreadyInTheList)
{
    CAxisXML_Line grid = straightGrid();
    CQVAxis drawer(&grid);
    AcDbObjectIdArray ids;
    ids.append(db->modelSpaceId());
    ASSERT_EQ(1, drawer.DrawGrid(ids, 1));
    EXPECT_EQ(db->modelSpaceId(), ids.first());
    AcDbObjectIdArray expected;
    expected.append(db->modelSpaceId());
    expected.append(modelSpace(db));
    EXPECT_EQ(expected, ids);
}

TEST_F(GridTest, EveryDrawMakesANewGrid)
{
    CAxisXML_Line grid = straightGrid();
    CQVAxis drawer(&grid);
    AcDbObjectIdArray first;
    AcDbObjectIdArray second;
    ASSERT_EQ(1, drawer.DrawGrid(first, 1));
    ASSERT_EQ(1, drawer.DrawGrid(second, 1));
    ASSERT_EQ(first.length(), second.length());
    const CString a = tagOf(first[0]).app;
    const CString b = tagOf(second[0]).app;
    EXPECT_NE(a, b);
    EXPECT_EQ(first.length(), tagged(first, [&](const Tag& t) { return t.app == a; }).length());
    EXPECT_EQ(second.length(), tagged(second, [&](const Tag& t) { return t.app == b; }).length());
}

TEST_F(GridTest, AxisLayersAreMadeInOrderWithTheProjectsColourIndex)
{
    const struct {
        int project;
        int layer;
    } cases[] = {{3, 3}, {255, 255}, {0, 7}, {256, 7}, {-1, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        AcDbDatabase drawing;
        {
            ScopedWorkingDatabase working(&drawing);
            setProjectAxisLayer(L"QV_轴网", c.project);
            CAxisXML_Line grid = straightGrid();
            showSides(grid, 0, 0, 0, 0);
            draw(grid);
        }
        const std::vector<CString> expected{L"0", L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"};
        EXPECT_EQ(expected, layerNames(&drawing));
        for (const wchar_t* name : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"}) {
            const AcCmColor colour = layerColour(&drawing, name);
            EXPECT_TRUE(colour.isByACI()) << CString(name).ToUtf8();
            EXPECT_EQ(c.layer, colour.colorIndex()) << CString(name).ToUtf8();
        }
    }
}

TEST_F(GridTest, GridLayersOfAnotherDatabaseComeDimensionsFirst)
{
    AcDbDatabase other;
    CQVAxis drawer;
    EXPECT_EQ(1, drawer.CreateGridLayers(&other));
    const std::vector<CString> expected{L"0", L"QV_轴网dim", L"QV_轴网", L"QV_轴网Aid"};
    EXPECT_EQ(expected, layerNames(&other));
    EXPECT_EQ(std::vector<CString>{L"0"}, layerNames(db));
    EXPECT_EQ(0, drawer.CreateGridLayers(nullptr));
}

TEST_F(GridTest, LayerThatCannotBeMadeFailsTheDraw)
{
    setProjectAxisLayer(L"QV|轴网", 1); // "|" is no character of a layer name
    CAxisXML_Line grid = straightGrid();
    CQVAxis drawer(&grid);
    EXPECT_EQ(RTERROR, drawer.CreateLayer(drawer.GetAxisLayer(), 1, 0));
    EXPECT_EQ(RTNORM, drawer.CreateLayer(L"Other", 1, 0));
    AcDbObjectIdArray ids;
    EXPECT_EQ(0, drawer.DrawGrid(ids, 1));
    EXPECT_EQ(0, ids.length());
    EXPECT_EQ(0, modelSpace(db).length());
}

TEST_F(GridTest, GridWithAnEntityNotMadeIsErasedWhole)
{
    struct Case {
        const char* what;
        int appended; // the entity whose tag fails
    } cases[] = {
        {"an axis line", 2},
        {"the first dimension of the upper bays", 7},
        {"a bubble of the right depths", 6 + 3 * 15 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAxisXML_Line grid = straightGrid();
        CQVAxis drawer(&grid);
        AcDbObjectIdArray ids;
        {
            FailTagsAfter failing(db, c.appended);
            EXPECT_EQ(0, drawer.DrawGrid(ids, 1));
        }
        EXPECT_EQ(0, ids.length());
        EXPECT_EQ(0, modelSpace(db).length());
    }
}

} // namespace
