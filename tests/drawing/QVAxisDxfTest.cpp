// A straight and an arc grid drawn into one drawing, saved as DXF and read
// back by the independent reader.

#include "support/QVAxisTestFixture.h"

#include "support/EzdxfCorpus.h"
#include "support/EzdxfReport.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

using namespace qvaxistest;

namespace {

bool saveDxf(AcDbDatabase* database, const CString& path) { return database->dxfOut(path.GetString()) == Acad::eOk; }

// The first model space entity of the type on the layer that passes the test.
const JsonValue& find(const EzdxfReport& report, const std::string& type, const CString& layer,
                      const std::function<bool(const JsonValue&)>& test)
{
    const JsonValue& all = report.modelSpace();
    for (int i = 0; i < all.size(); ++i) {
        const JsonValue& e = all[i];
        if (e["type"].utf8() == type && e["layer"].text() == layer && test(e))
            return e;
    }
    static const JsonValue none;
    ADD_FAILURE() << "no " << type << " on " << layer.ToUtf8();
    return none;
}

bool near(const JsonValue& xyz, double x, double y)
{
    return std::abs(xyz[0].number() - x) < 1e-6 && std::abs(xyz[1].number() - y) < 1e-6;
}

class GridDxfTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        CAxisXML_Line straight = straightGrid();
        straightId = tagOf(draw(straight).first()).app;
        CAxisXML_Arc arc = arcGrid();
        CQVAxis drawer(&arc);
        drawer.SetInsertPoint(AcGePoint3d(30000, 0, 0));
        AcDbObjectIdArray ids;
        ASSERT_EQ(1, drawer.DrawGrid(ids, 0));
        arcId = tagOf(ids.first()).app;
        path = scratch.file(L"grids.dxf");
        ASSERT_TRUE(saveDxf(db, path));
        report = EzdxfReport::Read(path);
        ASSERT_TRUE(report.loaded()) << report.error();
    }

    ScratchDir scratch;
    CString path;
    CString straightId;
    CString arcId;
    EzdxfReport report;
};

TEST_F(GridDxfTest, ReaderFindsTheFileClean)
{
    EXPECT_TRUE(report.errors().empty()) << report.errors().front();
    EXPECT_TRUE(report.fixes().empty()) << report.fixes().front();
    for (const wchar_t* layer : {L"QV_轴网", L"QV_轴网dim", L"QV_轴网Aid"})
        EXPECT_TRUE(report.hasTableRecord("layers", layer)) << CString(layer).ToUtf8();
}

TEST_F(GridDxfTest, EveryLayerHoldsItsEntities)
{
    const CString axis = L"QV_轴网";
    const CString dim = L"QV_轴网dim";
    // Straight: 6 axis lines; per side 3 dimensions and 3 bubbles (extension
    // line, tick, circle, number). Arc: 3 radial lines and 2 arcs; 5 bubbles,
    // 3 angular and 2 aligned dimensions.
    EXPECT_EQ(6 + 3, report.count("LINE", axis));
    EXPECT_EQ(2, report.count("ARC", axis));
    EXPECT_EQ(4 * 3 * 2 + 5 * 2, report.count("LINE", dim));
    EXPECT_EQ(4 * 3 + 5, report.count("CIRCLE", dim));
    EXPECT_EQ(4 * 3 + 5, report.count("TEXT", dim));
    EXPECT_EQ(4 * 3 + 5, report.count("DIMENSION", dim));
    EXPECT_EQ(report.modelSpace().size(), 9 + 2 + 34 + 17 + 17 + 17);
}

TEST_F(GridDxfTest, EntitiesLieWhereTheyWereComputed)
{
    const JsonValue& line2 =
        find(report, "LINE", L"QV_轴网", [](const JsonValue& e) { return near(e["start"], 3000, -500); });
    EXPECT_TRUE(near(line2["end"], 3000, 6500));

    // The upper chain's first segment, half a step above its generated row.
    const JsonValue& upper =
        find(report, "DIMENSION", L"QV_轴网dim", [](const JsonValue& e) { return near(e["defpoint2"], 0, 8000); });
    EXPECT_TRUE(near(upper["defpoint3"], 3000, 8000));
    EXPECT_EQ("QV_DIMSTYLE_LINE", upper["dimstyle"].utf8());
    EXPECT_TRUE(upper["block_found"].boolean());

    // Bubbles of A on the left and of C on the right.
    const JsonValue& textA =
        find(report, "TEXT", L"QV_轴网dim", [](const JsonValue& e) { return near(e["align_point"], -3700, 0); });
    EXPECT_EQ("A", textA["text"].utf8());
    find(report, "CIRCLE", L"QV_轴网dim", [](const JsonValue& e) {
        return near(e["center"], 9700, 6000) && std::abs(e["radius"].number() - 500) < 1e-9;
    });

    // The arc grid, moved from its centre to (30000, 0): radial line 2 at 90
    // degrees reaches 2200 beyond the outer arc, and the first angle step is
    // dimensioned at radius 9000.
    const JsonValue& radial2 =
        find(report, "LINE", L"QV_轴网", [](const JsonValue& e) { return near(e["start"], 30000, 5000); });
    EXPECT_TRUE(near(radial2["end"], 30000, 10200));
    const JsonValue& angle = find(report, "DIMENSION", L"QV_轴网dim", [](const JsonValue& e) {
        return e.has("defpoint4") && near(e["defpoint2"], 39000, 0);
    });
    EXPECT_TRUE(near(angle["defpoint3"], 30000, 9000));
    EXPECT_TRUE(near(angle["defpoint4"], 30000, 0));
    EXPECT_EQ("QV_DIMSTYLE", angle["dimstyle"].utf8());
}

TEST_F(GridDxfTest, EveryEntityCarriesTheIdentityOfItsGrid)
{
    const JsonValue& all = report.modelSpace();
    std::set<std::string> grids;
    for (int i = 0; i < all.size(); ++i) {
        const JsonValue& e = all[i];
        // Besides its grid's, a dimension carries the host's own overrides.
        std::vector<std::string> apps = e["xdata"].keys();
        std::erase(apps, "ACAD");
        ASSERT_EQ(1u, apps.size()) << e.dump();
        const CString app = CString::FromUtf8(apps.front());
        ASSERT_TRUE(app == straightId || app == arcId) << e.dump();
        grids.insert(apps.front());
        const JsonValue& groups = report.xdata(e, app);
        ASSERT_EQ(4, groups.size()) << e.dump();
        EXPECT_EQ(1070, groups[0][0].integer());
        EXPECT_EQ("APPTYPE_AXIS", groups[1][1].utf8());
        EXPECT_EQ("AXIS_A001", groups[2][1].utf8());
        EXPECT_EQ(e["layer"].utf8(), groups[3][1].utf8()) << e.dump();
        EXPECT_EQ("XRECORD", e["xdict"]["AXISNUM"]["type"].utf8()) << e.dump();
    }
    EXPECT_EQ(2u, grids.size());
}

TEST_F(GridDxfTest, SavedByTheOtherProgramItOpensWithBothGrids)
{
    const CString theirs = scratch.file(L"resaved.dxf");
    ASSERT_TRUE(EzdxfCorpus::Resave(path, theirs));
    AcDbDatabase opened(false, true);
    ASSERT_EQ(Acad::eOk, opened.dxfIn(theirs.GetString()));
    // Each grid's entities by their tag, the axis lines among them by number.
    std::map<CString, int> entities;
    std::set<CString> straightAxes;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(space, opened.modelSpaceId(), AcDb::kForRead));
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (AcDbObjectId id : ids) {
        const Tag tag = tagOf(id);
        ++entities[tag.app];
        if (tag.app == straightId && (tag.kind & 0x1) != 0 && layerOf(id) == L"QV_轴网")
            straightAxes.insert(tag.number);
    }
    EXPECT_EQ(entities[straightId] + entities[arcId], report.modelSpace().size());
    EXPECT_EQ(straightAxes, (std::set<CString>{L"1", L"2", L"3", L"A", L"B", L"C"}));
}

TEST_F(GridDxfTest, RendersAsAPicture)
{
    const std::string command =
        std::string("/usr/bin/python3 " QV_SOURCE_DIR "/scripts/render_png.py '") + path.ToUtf8() + "' > /dev/null";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::ifstream png(scratch.file(L"grids.png").ToUtf8(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n"), bytes.substr(0, 8));
}

} // namespace
