// The main path of each of the module's 21 commands in one cadhost script,
// each effect checked in the transcript or in a drawing saved on the way,
// read back by the independent reader.

#include "HostRun.h"

#include "support/EzdxfReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A straight grid designed in the dialog at the origin; four 3x3 grids
// (lines 1-3 every 3000 from the insertion point, A-C likewise, each line
// 500 beyond the grid): G1 at 50000,0 for the line edits, the queries and a
// column; G2 at 80000,0 moved, G3 at 110000,0 aligned, G4 at 140000,0
// deleted.
const std::string kScript =
    "SHOWAXIS\nfile " QV_EXAMPLES_DIR "/straight.axis\ndialog click 从文件中导入\ndialog click 确定\n"
    "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n50000,0\n"
    "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n80000,0\n"
    "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n110000,0\n"
    "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n140000,0\n"
    "TESTBOOST\n"
    "MOVEAXIS\n83000,1500\n80000,0\n80000,-20000\n"
    "ALIGNAXIS\n113000,1500\n110000,0\n110000,20000\n113000,0\n110000,23000\nN\n"
    "DELAXIS\n143000,1500\n"
    "ADDAXISLINE\n53000,1500\n1500\n\n"  // 1/2 at x = 54500
    "MOVEAXISLINE\n51500,6000\n-600\n"   // C to y = 5400
    "CHANGEAXISLINENUM\n56000,1500\n8\n" // 3 renamed 8
    "DELAXISLINE\n50000,1500\n"          // 1 deleted
    "LINE\n57000,7000\n58000,7000\n\nQV_AXIS_GEN_AID\n57500,7000\n\n"
    "FLEXAXISLINE\n54500,1500\n\n54500,9000\n" // 1/2's near end to y = 9000
    "ROTATEAXISLINE\n0,5000\n\n0,0\n90\n"      // the designed grid's line 1
    "SELECTLINEAXIS\n53000,1500\n"             // the piece of 2 from A to B
    "BOUNDARYAXIS\n55000,1500\n"               // the cell 2~8, A~B
    "PLINE\n52800,2800\n53200,2800\n53200,3200\n52800,3200\nC\n"
    "COMPONENT\n201\n53200,3100\n\nTESTGJPOS\n53200,3100\n\n"
    "SAVEAS\nedited.dxf\n"
    "SELECTLINESAXIS\n" // every axis line in pieces
    "CMD_AM_REBUILD\nZOOM\n51000,1000\n60000,6000\nSAVEAS\nrebuilt.dxf\n"
    "CMD_AM_HIDE\nSAVEAS\nhidden.dxf\n"
    "CMD_AM_SHOW\nSAVEAS\nshown.dxf\n"
    "CMD_AM_ERASE\nhandle:192\n" // the symbols' manager, see below
    "LOCKAXIS\nSAVEAS\nfinal.dxf\n";

struct Line {
    std::string number;
    double x0, y0, x1, y1;
};

// The lines on the layer with their axis numbers.
std::vector<Line> linesOn(const EzdxfReport& saved, const std::string& layer)
{
    std::vector<Line> lines;
    const JsonValue& all = saved.modelSpace();
    for (int i = 0; i < all.size(); ++i) {
        const JsonValue& e = all[i];
        if (e["type"].utf8() != "LINE" || e["layer"].utf8() != layer)
            continue;
        const bool tagged = e.has("xdict") && e["xdict"].has("AXISNUM");
        lines.push_back({tagged ? e["xdict"]["AXISNUM"]["tags"][1][1].utf8() : "", e["start"][0].number(),
                         e["start"][1].number(), e["end"][0].number(), e["end"][1].number()});
    }
    return lines;
}

// Whether a line of that number runs between the two points (either way).
bool has(const std::vector<Line>& lines, const std::string& number, double x0, double y0, double x1, double y1)
{
    const auto near = [](double a, double b) { return std::abs(a - b) < 1.0; };
    for (const Line& l : lines) {
        const bool forwards = near(l.x0, x0) && near(l.y0, y0) && near(l.x1, x1) && near(l.y1, y1);
        const bool backwards = near(l.x0, x1) && near(l.y0, y1) && near(l.x1, x0) && near(l.y1, y0);
        if (l.number == number && (forwards || backwards))
            return true;
    }
    return false;
}

int countIn(const EzdxfReport& saved, const std::string& type)
{
    int count = 0;
    const JsonValue& all = saved.modelSpace();
    for (int i = 0; i < all.size(); ++i)
        count += all[i]["type"].utf8() == type ? 1 : 0;
    return count;
}

int layerFlags(const EzdxfReport& saved, const std::string& layer)
{
    const JsonValue& layers = saved.json()["layers"];
    for (int i = 0; i < layers.size(); ++i)
        if (layers[i]["name"].utf8() == layer)
            return layers[i]["flags"].integer();
    return -1;
}

std::string managerOf(const EzdxfReport& saved)
{
    const JsonValue& all = saved.modelSpace();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]["type"].utf8() == "QVDBAMMANAGER")
            return all[i]["handle"].utf8();
    return "";
}

} // namespace

TEST(AllCommandsScript, EachOfTheModulesCommandsDoesItsWork)
{
    ScratchDir folder;
    const HostRun run = HostRun::Script(folder, kScript, "--project p.qvp");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");
    const auto read = [&folder](const char* name) {
        EzdxfReport saved = EzdxfReport::Read(folder.file(CString::FromUtf8(name)));
        EXPECT_TRUE(saved.loaded()) << name << ": " << saved.error();
        return saved;
    };
    const EzdxfReport edited = read("edited.dxf");
    const std::vector<Line> axis = linesOn(edited, "QV_轴网");
    const std::vector<Line> pieces = linesOn(edited, "tempLayerName");

    // SHOWAXIS: the designed grid at the origin (its line 2 at x = 3477).
    EXPECT_TRUE(has(axis, "2", 3477.3, 431.7, 3477.3, 15831.7));
    // TESTBOOST: its fixed text.
    EXPECT_NE(run.out.find("\n[] PS2\nIO0\nNF1\nMT1\nI 0\nN 3\nG 2\n  4  \n"), std::string::npos) << run.out;
    // MOVEAXIS: G2 20000 down.
    EXPECT_TRUE(has(axis, "2", 83000, -20500, 83000, -13500));
    EXPECT_TRUE(has(axis, "A", 79500, -20000, 86500, -20000));
    // ALIGNAXIS: G3 turned by 90 degrees onto 110000,20000.
    EXPECT_TRUE(has(axis, "1", 110500, 20000, 103500, 20000));
    EXPECT_TRUE(has(axis, "A", 110000, 19500, 110000, 26500));
    // DELAXIS: nothing of G4 is left.
    for (const Line& l : axis)
        EXPECT_FALSE(l.x0 > 139000 || l.x1 > 139000) << l.number << " at " << l.x0 << "," << l.y0;
    // ADDAXISLINE under the proposed number, FLEXAXISLINE then moving its
    // near end to y = 9000.
    EXPECT_NE(run.out.find("\n请输入新轴号<1/2>:"), std::string::npos) << run.out;
    EXPECT_TRUE(has(axis, "1/2", 54500, 9000, 54500, 6500));
    // MOVEAXISLINE: C 600 back.
    EXPECT_TRUE(has(axis, "C", 49500, 5400, 56500, 5400));
    // CHANGEAXISLINENUM: 3 is 8.
    EXPECT_TRUE(has(axis, "8", 56000, -500, 56000, 6500));
    // DELAXISLINE: no line at x = 50000.
    for (const Line& l : axis)
        EXPECT_FALSE(std::abs(l.x0 - 50000) < 1 && std::abs(l.x1 - 50000) < 1) << l.number;
    // QV_AXIS_GEN_AID: the line is an auxiliary axis line.
    EXPECT_TRUE(has(linesOn(edited, "QV_轴网Aid"), "", 57000, 7000, 58000, 7000));
    // ROTATEAXISLINE: the designed grid's line 1 turned about the origin.
    EXPECT_TRUE(has(axis, "1", 500, 0, -14900, 0));
    // SELECTLINEAXIS: the piece of 2 between A and B; BOUNDARYAXIS: the
    // sides of the cell 2~8, A~B (1/2 no longer crosses it).
    EXPECT_EQ(pieces.size(), 5u);
    EXPECT_TRUE(has(pieces, "", 53000, 0, 53000, 3000));
    EXPECT_TRUE(has(pieces, "", 53000, 0, 56000, 0));
    EXPECT_TRUE(has(pieces, "", 56000, 0, 56000, 3000));
    EXPECT_TRUE(has(pieces, "", 56000, 3000, 53000, 3000));
    EXPECT_NE(run.out.find("\nBOUNDARY created 1 polyline"), std::string::npos) << run.out;
    // TESTGJPOS: the column at 2/B.
    EXPECT_NE(run.out.find("\n[] 位置：(2,B)\r\n52800,2800;53200,2800;53200,3200;52800,3200\n"), std::string::npos)
        << run.out;

    // SELECTLINESAXIS: every axis line cut at its crossings.
    const EzdxfReport rebuilt = read("rebuilt.dxf");
    EXPECT_GT(linesOn(rebuilt, "tempLayerName").size(), 40u);
    // CMD_AM_REBUILD: symbols on the border of the zoomed view; HIDE hides
    // them, SHOW shows them again.
    EXPECT_NE(readText(folder.path() + "/rebuilt.marks").find("circle "), std::string::npos);
    EXPECT_EQ(readText(folder.path() + "/hidden.marks"), "");
    EXPECT_EQ(readText(folder.path() + "/shown.marks"), readText(folder.path() + "/rebuilt.marks"));
    // CMD_AM_ERASE: the manager the script names by its handle is gone.
    EXPECT_EQ(managerOf(rebuilt), "192") << "the script erases the manager by this handle";
    const EzdxfReport final = read("final.dxf");
    EXPECT_EQ(countIn(final, "QVDBAMMANAGER"), 0);
    EXPECT_EQ(readText(folder.path() + "/final.marks"), "");
    // LOCKAXIS: the axis layers' lock switched.
    EXPECT_EQ(layerFlags(rebuilt, "QV_轴网") & 4, 4);
    EXPECT_EQ(layerFlags(final, "QV_轴网") & 4, 0);
}
