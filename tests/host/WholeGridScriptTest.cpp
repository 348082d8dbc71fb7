// The whole-grid commands end to end: scripts on a drawn 3x3 straight grid
// (lines 1-3 at x = 0, 3000, 6000; A-C at y = 0, 3000, 6000) and a small arc
// grid centred on (30000, 0), each result read back by the independent
// reader.

#include "HostRun.h"

#include "support/EzdxfReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both grids; line 2 of the straight grid is handle 1F, from (3000, -500)
// to (3000, 6500); the arc grid's radial line 1 is 129, from (35000, 0).
const std::string kGrids = "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n0,0\n"
                           "AXISFILE\n" QV_EXAMPLES_DIR "/arc3.axis\n30000,0\n";
const char* const kLine2 = "1F";
const char* const kRadial1 = "129";

class WholeGridScript : public ::testing::Test {
protected:
    // Runs the grids, then the script, and saves the drawing; the reader's view.
    EzdxfReport RunAndRead(const std::string& script, const std::string& name = "out.dxf")
    {
        run = HostRun::Script(m_folder, kGrids + script + "SAVEAS\n" + name + "\n", "--project p.qvp");
        EXPECT_EQ(0, run.status) << run.err;
        EzdxfReport report = EzdxfReport::Read(CString::FromUtf8(m_folder.path() + "/" + name));
        EXPECT_TRUE(report.loaded()) << report.error();
        EXPECT_TRUE(report.errors().empty());
        return report;
    }

    // The transcript from the command on, up to the next command.
    std::string Transcript(const std::string& command) const
    {
        const std::size_t from = run.out.find("\nCommand: " + command);
        if (from == std::string::npos)
            return std::string();
        const std::size_t to = run.out.find("\nCommand: ", from + 1);
        return run.out.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }

    HostRun run;
    ScratchDir m_folder;
};

bool near(const JsonValue& xyz, double x, double y, double z = 0.0)
{
    return std::abs(xyz[0].number() - x) < 1e-6 && std::abs(xyz[1].number() - y) < 1e-6 &&
           std::abs(xyz[2].number() - z) < 1e-6;
}

std::string show(const JsonValue& xyz) { return xyz.dump(); }

// The grid identity an entity is tagged for: its one application besides
// the suite's own.
std::string gridOf(const JsonValue& entity)
{
    const std::vector<std::string> apps = entity["xdata"].keys();
    return apps.size() == 1 ? apps[0] : std::string();
}

int countTagged(const EzdxfReport& report, const std::string& grid)
{
    int count = 0;
    const JsonValue& all = report.modelSpace();
    for (int i = 0; i < all.size(); ++i)
        count += all[i]["xdata"].has(grid) ? 1 : 0;
    return count;
}

// The model space entity whose start point is there, on the layer.
const JsonValue& lineFrom(const EzdxfReport& report, const CString& layer, double x, double y)
{
    const JsonValue& all = report.modelSpace();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]["type"].utf8() == "LINE" && all[i]["layer"].text() == layer && near(all[i]["start"], x, y))
            return all[i];
    }
    static const JsonValue none;
    return none;
}

} // namespace

TEST_F(WholeGridScript, MoveAxisDragsTheGridAndEveryAuxiliaryLineOnce)
{
    const EzdxfReport report = RunAndRead("LINE\n1000,1000\n2000,1000\n\n"
                                          "QV_AXIS_GEN_AID\n1500,1000\n\n"
                                          "LINE\n50000,50000\n50100,50000\n\n"
                                          "MOVEAXIS\n3000,1500\n0,0\n1000,2000\n");
    EXPECT_EQ("\nCommand: MOVEAXIS"
              "\n请选择轴网对应的轴线：3000,1500"
              "\n请选择基准点：0,0"
              "\n指定插入点:1000,2000",
              Transcript("MOVEAXIS"));
    const JsonValue& line2 = report.entity(kLine2);
    EXPECT_TRUE(near(line2["start"], 4000, 1500)) << show(line2["start"]);
    EXPECT_TRUE(near(line2["end"], 4000, 8500)) << show(line2["end"]);
    // Tagged and on the auxiliary layer, so collected twice: moved once.
    EXPECT_FALSE(lineFrom(report, L"QV_轴网Aid", 2000, 3000).isNull());
    EXPECT_FALSE(lineFrom(report, L"0", 50000, 50000).isNull());
    EXPECT_TRUE(near(report.entity(kRadial1)["start"], 35000, 0));
}

TEST_F(WholeGridScript, MoveAxisMovesAnArcGridByItsRadialLine)
{
    const EzdxfReport report = RunAndRead("MOVEAXIS\nhandle:129\n30000,0\n@0,-1000\n");
    EXPECT_TRUE(near(report.entity(kRadial1)["start"], 35000, -1000)) << show(report.entity(kRadial1)["start"]);
    EXPECT_TRUE(near(report.entity(kLine2)["start"], 3000, -500));
}

TEST_F(WholeGridScript, DelAxisErasesTheGridWithEveryAuxiliaryLine)
{
    const EzdxfReport report = RunAndRead("LINE\n1000,1000\n2000,1000\n\n"
                                          "LINE\n90000,0\n90100,0\n\n"
                                          "QV_AXIS_GEN_AID\n1500,1000\n90050,0\n\n"
                                          "SAVEAS\nbefore.dxf\n"
                                          "DELAXIS\n3000,1500\n");
    EXPECT_EQ("\nCommand: DELAXIS\n请选择轴网对应的轴线：3000,1500", Transcript("DELAXIS"));
    const EzdxfReport before = EzdxfReport::Read(CString::FromUtf8(m_folder.path() + "/before.dxf"));
    const std::string straight = gridOf(before.entity(kLine2));
    const std::string arc = gridOf(before.entity(kRadial1));
    ASSERT_FALSE(straight.empty());
    EXPECT_EQ(2, before.count("LINE", L"QV_轴网Aid"));
    EXPECT_EQ(0, countTagged(report, straight));
    EXPECT_EQ(0, report.count("LINE", L"QV_轴网Aid"));
    EXPECT_EQ(countTagged(before, arc), countTagged(report, arc));
}

TEST_F(WholeGridScript, DelAxisOnTheArcGridLeavesTheStraightOne)
{
    const EzdxfReport report = RunAndRead("DELAXIS\nhandle:129\n");
    EXPECT_EQ(6, report.count("LINE", L"QV_轴网"));
    EXPECT_EQ(0, report.count("ARC", L"QV_轴网"));
}

TEST_F(WholeGridScript, AlignAxisTurnsMovesAndScalesTheGrid)
{
    struct Case {
        const char* name;
        const char* secondTarget;
        const char* scale;
        double start[2];
        double end[2];
    } const cases[] = {
        // s1 (0,0) -> t1 (10000,0); s2 (3000,0).
        {"counter-clockwise", "10000,3000", "", {10500, 3000}, {3500, 3000}},
        {"clockwise", "10000,-3000", "", {9500, -3000}, {16500, -3000}},
        {"twice as far, no scale", "10000,6000", "N", {10500, 3000}, {3500, 3000}},
        {"twice as far, scaled about t1", "10000,6000", "Y", {11000, 6000}, {-3000, 6000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EzdxfReport report = RunAndRead(std::string("ALIGNAXIS\n3000,1500\n0,0\n10000,0\n3000,0\n") +
                                              c.secondTarget + "\n" + c.scale + "\n");
        const JsonValue& line2 = report.entity(kLine2);
        EXPECT_TRUE(near(line2["start"], c.start[0], c.start[1])) << show(line2["start"]);
        EXPECT_TRUE(near(line2["end"], c.end[0], c.end[1])) << show(line2["end"]);
        EXPECT_TRUE(near(report.entity(kRadial1)["start"], 35000, 0));
        EXPECT_EQ(0, report.count("LINE", L"QV_轴网Aid"));
    }
    EXPECT_EQ(std::string("\nCommand: ALIGNAXIS"
                          "\n请选择轴网对应的轴线：3000,1500"
                          "\n第一源点:0,0"
                          "\n第一目标点:10000,0"
                          "\n第二源点:3000,0"
                          "\n第二目标点:10000,6000"
                          "\n是否缩放 [No/Yes]<N>:Y"),
              Transcript("ALIGNAXIS"));
}

TEST_F(WholeGridScript, AlignAxisRefusesCoincidingPoints)
{
    for (const char* points : {"0,0\n10000,0\n0,0\n10000,3000\n", "0,0\n10000,0\n3000,0\n10000,0\n"}) {
        const EzdxfReport report = RunAndRead(std::string("ALIGNAXIS\n3000,1500\n") + points + "Y\n");
        EXPECT_NE(std::string::npos, Transcript("ALIGNAXIS").find("\n源点或目标点重合，不能对齐!"));
        EXPECT_TRUE(near(report.entity(kLine2)["start"], 3000, -500));
    }
}

TEST_F(WholeGridScript, CancelAtAnyPromptLeavesTheDrawingAsItWas)
{
    const char* const scripts[] = {
        "MOVEAXIS\n^C\n",
        "MOVEAXIS\n3000,1500\n^C\n",
        "MOVEAXIS\n3000,1500\n0,0\n^C\n",
        "DELAXIS\n^C\n",
        "ALIGNAXIS\n^C\n",
        "ALIGNAXIS\n3000,1500\n^C\n",
        "ALIGNAXIS\n3000,1500\n0,0\n^C\n",
        "ALIGNAXIS\n3000,1500\n0,0\n10000,0\n^C\n",
        "ALIGNAXIS\n3000,1500\n0,0\n10000,0\n3000,0\n^C\n",
        "ALIGNAXIS\n3000,1500\n0,0\n10000,0\n3000,0\n10000,3000\n^C\n",
        "QV_AXIS_GEN_AID\n^C\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        const std::string after = RunAndRead(std::string("SAVEAS\nbefore.dxf\n") + script).modelSpace().dump();
        const EzdxfReport before = EzdxfReport::Read(CString::FromUtf8(m_folder.path() + "/before.dxf"));
        EXPECT_TRUE(before.modelSpace().dump() == after);
    }
}

TEST_F(WholeGridScript, AxisGenAidTakesAnEllipseLaidFlat)
{
    const EzdxfReport report = RunAndRead("ELLIPSE\n2000,2000,0.5\n3000,2000\n400\n"
                                          "QV_AXIS_GEN_AID\n2000,2400\n\n");
    ASSERT_EQ(1, report.count("ELLIPSE", L"QV_轴网Aid"));
    const JsonValue& all = report.modelSpace();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]["type"].utf8() != "ELLIPSE")
            continue;
        EXPECT_TRUE(near(all[i]["center"], 2000, 2000)) << show(all[i]["center"]);
        EXPECT_EQ(gridOf(report.entity(kLine2)), gridOf(all[i]));
    }
}

TEST_F(WholeGridScript, AxisGenAidLaysPickedObjectsFlatOnTheAuxiliaryLayerAndTagsThem)
{
    // One object per pick, converted at once; a pick on empty space asks
    // again and starts no window; Esc ends the command and keeps what was
    // converted.
    const EzdxfReport report =
        RunAndRead("LINE\n1000,1000,7\n2000,1000,9\n\n"
                   "CIRCLE\n90000,0\n50\n"
                   "LINE\n4000,4000\n5000,4000\n\n"
                   "QV_AXIS_GEN_AID\n1500,1000,8\n3000,1500\n90050,0\n70000,70000\n4500,4000\n^C\n");
    const std::string prompt = "\n 请选择要变成辅助轴线的对象(不能选已知构件或轴网):";
    EXPECT_EQ("\nCommand: QV_AXIS_GEN_AID" + prompt + "1500,1000,8" + prompt + "3000,1500" + prompt + "90050,0" +
                  prompt + "70000,70000" + prompt + "4500,4000" + prompt + "*Cancel*\n",
              Transcript("QV_AXIS_GEN_AID"));
    const std::string straight = gridOf(report.entity(kLine2));
    const JsonValue& line = lineFrom(report, L"QV_轴网Aid", 1000, 1000);
    ASSERT_FALSE(line.isNull());
    EXPECT_TRUE(near(line["end"], 2000, 1000)) << show(line["end"]);
    EXPECT_EQ(straight, gridOf(line));
    // Outside every grid: the first grid met.
    EXPECT_EQ(1, report.count("CIRCLE", L"QV_轴网Aid"));
    // The picked grid line stays where it was; the one picked before Esc is converted.
    EXPECT_EQ(6 + 3, report.count("LINE", L"QV_轴网"));
    EXPECT_FALSE(lineFrom(report, L"QV_轴网Aid", 4000, 4000).isNull());
}
