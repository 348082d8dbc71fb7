// The host's -BOUNDARY command, typed and run by the module's BOUNDARYAXIS
// through acedCommand; the drawings are read back by the independent reader.

#include "HostRun.h"

#include "support/EzdxfReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class BoundaryScript : public ::testing::Test {
protected:
    HostRun Run(const std::string& script) { return HostRun::Script(m_folder, script); }
    EzdxfReport Saved(const std::string& name) const
    {
        return EzdxfReport::Read(m_folder.file(CString::FromUtf8(name)));
    }

    ScratchDir m_folder;
};

// Whether the transcript shows the lines, one after the other.
::testing::AssertionResult shows(const HostRun& run, const std::string& lines)
{
    if (run.out.find(lines) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << run.out;
}

int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const CString kTempLayer = L"tempLayerName";

// The saved model-space entities of the type, on the layer when one is given.
std::vector<const JsonValue*> entitiesOf(const EzdxfReport& saved, const std::string& type,
                                         const std::string& layer = "")
{
    std::vector<const JsonValue*> found;
    const JsonValue& all = saved.modelSpace();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]["type"].utf8() == type && (layer.empty() || all[i]["layer"].utf8() == layer))
            found.push_back(&all[i]);
    return found;
}

} // namespace

TEST_F(BoundaryScript, BoundaryAxisFindsEachCellOfAStraightGridAndNothingOutside)
{
    // Lines 1-3 at x = 0, 3000, 6000 and A-C at y = 0, 3000, 6000.
    const HostRun run = Run("AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n0,0\n"
                            "BOUNDARYAXIS\n1500,1500\nBOUNDARYAXIS\n4500,1500\n"
                            "BOUNDARYAXIS\n1500,4500\nBOUNDARYAXIS\n4500,4500\n"
                            "BOUNDARYAXIS\n-2000,1500\nSAVEAS\ncells.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(shows(run, "\nSpecify internal point or [Advanced options]: A"
                           "\nEnter an option [Boundary set]: B"
                           "\nSpecify candidate set for boundary [New/Everything] <Everything>: N"
                           "\nSelect objects: 6 found"
                           "\nSelect objects: "
                           "\nEnter an option [Boundary set]: "
                           "\nSpecify internal point or [Advanced options]: 1500,1500,0"
                           "\nSpecify internal point or [Advanced options]: "
                           "\nBOUNDARY created 1 polyline"));
    EXPECT_EQ(occurrences(run.out, "BOUNDARY created 1 polyline\n"), 4) << run.out;
    EXPECT_EQ(occurrences(run.out, "Valid hatch boundary not found."), 1) << run.out;

    // Each cell's polyline broken into its four sides on the temporary layer.
    const EzdxfReport saved = Saved("cells.dxf");
    ASSERT_TRUE(saved.loaded()) << saved.error();
    EXPECT_EQ(saved.count("LINE", kTempLayer), 16);
    EXPECT_EQ(saved.count("LWPOLYLINE"), 0);
    double length = 0.0;
    for (const JsonValue* line : entitiesOf(saved, "LINE", "tempLayerName"))
        length += std::hypot((*line)["end"][0].number() - (*line)["start"][0].number(),
                             (*line)["end"][1].number() - (*line)["start"][1].number());
    EXPECT_NEAR(length, 16 * 3000.0, 1e-6);
}

TEST_F(BoundaryScript, BoundaryAxisInAnArcGridCellGivesItsTwoArcs)
{
    // Arcs of r = 6000, 9000, ... about the origin, radial lines every 15
    // degrees from 30: the cell from r = 6000 to 9000, 30 to 45 degrees.
    const double angle = 37.5 * 3.14159265358979 / 180.0;
    const std::string point = std::to_string(7500 * std::cos(angle)) + "," + std::to_string(7500 * std::sin(angle));
    const HostRun run =
        Run("AXISFILE\n" QV_EXAMPLES_DIR "/arc.axis\n0,0\nBOUNDARYAXIS\n" + point + "\nSAVEAS\narc.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const EzdxfReport saved = Saved("arc.dxf");
    ASSERT_TRUE(saved.loaded()) << saved.error();
    EXPECT_EQ(saved.count("LINE", kTempLayer), 2);
    ASSERT_EQ(saved.count("ARC", kTempLayer), 2);
    std::vector<long> radii;
    for (const JsonValue* arc : entitiesOf(saved, "ARC", "tempLayerName")) {
        radii.push_back(std::lround((*arc)["radius"].number()));
        EXPECT_NEAR((*arc)["start_angle"].number(), 30.0, 1e-6);
        EXPECT_NEAR((*arc)["end_angle"].number(), 45.0, 1e-6);
    }
    std::sort(radii.begin(), radii.end());
    EXPECT_EQ(radii, (std::vector<long>{6000, 9000}));
}

TEST_F(BoundaryScript, TypedBoundaryMakesAClosedPolylineWithBulgesOnTheCurrentLayer)
{
    // A square whose top is an arc through (500, 1200), and beside it a bay
    // open to the right, which closes nothing; a grid far off gives the
    // drawing a layer to make current.
    const HostRun run = Run("LINE\n0,0\n1000,0\n1000,1000\n\n"
                            "LINE\n0,1000\n0,0\n\n"
                            "ARC\n0,1000\n500,1200\n1000,1000\n"
                            "LINE\n1000,0\n2000,0\n\nLINE\n1000,1000\n2000,1000\n\n"
                            "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n50000,0\n"
                            "-LAYER\nSet\nQV_轴网dim\n\n"
                            "-BOUNDARY\n500,500\n1500,500\n\n"
                            "SAVEAS\ntyped.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(shows(run, "\nSpecify internal point or [Advanced options]: 1500,500"
                           "\nValid hatch boundary not found."
                           "\nSpecify internal point or [Advanced options]: "
                           "\nBOUNDARY created 1 polyline"));
    const EzdxfReport saved = Saved("typed.dxf");
    ASSERT_TRUE(saved.loaded()) << saved.error();
    const std::vector<const JsonValue*> polylines = entitiesOf(saved, "LWPOLYLINE", "QV_轴网dim");
    ASSERT_EQ(polylines.size(), 1u);
    const JsonValue& points = (*polylines[0])["points"];
    EXPECT_TRUE((*polylines[0])["closed"].boolean());
    ASSERT_EQ(points.size(), 4);
    // (0,0) (1000,0) (1000,1000), then the arc back to (0,1000) counter-clockwise.
    const double sagitta = 200.0, half = 500.0;
    const double expected[4][3] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, sagitta / half}, {0, 1000, 0}};
    for (int v = 0; v < 4; ++v) {
        EXPECT_NEAR(points[v][0].number(), expected[v][0], 1e-6) << v;
        EXPECT_NEAR(points[v][1].number(), expected[v][1], 1e-6) << v;
        EXPECT_NEAR(points[v][4].number(), expected[v][2], 1e-9) << v;
    }
}
