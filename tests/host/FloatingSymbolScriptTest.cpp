// The floating axis symbols in cadhost: two grids get their symbols, and
// each ZOOM and PAN places them on the border of the new view; what they
// draw is read back from the ".marks" file SAVEAS writes beside the drawing.

#include "HostRun.h"

#include "support/DxfRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

struct Symbol {
    std::string number;
    double x = 0.0, y = 0.0, radius = 0.0;
};

// The symbols an overlay file shows: each draws one circle and its number,
// the circles written first.
std::vector<Symbol> symbolsOf(const std::string& overlay)
{
    std::vector<Symbol> circles;
    std::size_t texts = 0;
    std::istringstream in(overlay);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "circle") {
            Symbol s;
            fields >> s.x >> s.y >> s.radius;
            circles.push_back(s);
        } else if (kind == "text" && texts < circles.size()) {
            double x, y, height;
            int colour;
            fields >> x >> y >> height >> colour >> std::ws;
            std::getline(fields, circles[texts++].number);
        }
    }
    EXPECT_EQ(texts, circles.size()) << overlay;
    return circles;
}

std::vector<std::string> numbersOf(const std::vector<Symbol>& symbols)
{
    std::vector<std::string> numbers;
    for (const Symbol& s : symbols)
        numbers.push_back(s.number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

struct Window {
    double x0, y0, x1, y1;
};

// Every symbol lies inside the view, near one of its borders, and has the
// radius the view's height gives it.
void expectOnTheBorder(const std::vector<Symbol>& symbols, const Window& view)
{
    const double radius = (view.y1 - view.y0) / 50.0;
    for (const Symbol& s : symbols) {
        SCOPED_TRACE(s.number);
        EXPECT_NEAR(radius, s.radius, 1e-6);
        EXPECT_TRUE(view.x0 <= s.x && s.x <= view.x1 && view.y0 <= s.y && s.y <= view.y1) << s.x << "," << s.y;
        const double border = std::min({s.x - view.x0, view.x1 - s.x, s.y - view.y0, view.y1 - s.y});
        EXPECT_LE(border, 800.0 + radius);
    }
}

std::string managerHandle(const std::string& dxf)
{
    const DxfRecords records = DxfRecords::Parse(dxf);
    const std::vector<const DxfRecords::Record*> managers = records.all("ENTITIES", "QVDBAMMANAGER");
    return managers.size() == 1 ? managers.front()->handle() : std::string();
}

class FloatingSymbolScript : public ::testing::Test {
protected:
    std::string Marks(const std::string& name) const { return readText(m_folder.path() + "/" + name + ".marks"); }
    std::string Dxf(const std::string& name) const { return readText(m_folder.path() + "/" + name + ".dxf"); }

    ScratchDir m_folder;
};

// The window 2000,2000 - 30000,16000 in the host's 1600 x 900 window, and
// that view after the drawing is panned 5000 to the right.
const Window kZoomed{2000.0, 1125.0, 30000.0, 16875.0};
const Window kPanned{-3000.0, 1125.0, 25000.0, 16875.0};

const char kTwoGridsZoomedAndPanned[] = "AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n0,0\n"
                                        "AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n30000,0\n"
                                        "CMD_AM_REBUILD\n"
                                        "ZOOM\n2000,2000\n30000,16000\nSAVEAS\nzoomed.dxf\n"
                                        "PAN\n0,0\n5000,0\nSAVEAS\npanned.dxf\n"
                                        "CMD_AM_HIDE\nSAVEAS\nhidden.dxf\n"
                                        "CMD_AM_SHOW\nSAVEAS\nshown.dxf\n"
                                        "VIEWINFO\n";

} // namespace

TEST_F(FloatingSymbolScript, TheSymbolsFollowEachZoomAndPanAndHideAndShow)
{
    const HostRun run = HostRun::Script(m_folder, kTwoGridsZoomedAndPanned);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;

    // The first grid's lines leave the view on the left, at the top and at
    // the bottom; the second grid's line 1 and level lines on the right.
    const std::vector<Symbol> zoomed = symbolsOf(Marks("zoomed"));
    EXPECT_EQ(numbersOf(zoomed), (std::vector<std::string>{"1", "1/3", "1/B", "1/B", "2", "3", "4", "5", "6", "A", "B",
                                                           "B", "C", "C", "D", "D"}));
    expectOnTheBorder(zoomed, kZoomed);

    // Panned, the second grid is out of view and the first one's level lines
    // B, 1/B and C lie inside it.
    const std::vector<Symbol> panned = symbolsOf(Marks("panned"));
    EXPECT_EQ(numbersOf(panned), (std::vector<std::string>{"1", "1/3", "2", "3", "4", "5", "6", "A", "D"}));
    expectOnTheBorder(panned, kPanned);

    EXPECT_EQ(Marks("hidden"), "");
    EXPECT_EQ(Marks("shown"), Marks("panned"));
    EXPECT_NE(run.out.find("\nView window -3000,1125 to 25000,16875 (1600 x 900 pixels); "
                           "window-message filters: 1."),
              std::string::npos)
        << run.out;
}

TEST_F(FloatingSymbolScript, TheSymbolsReopenAndAreMadeAgainAfterTheirManagerIsErased)
{
    ASSERT_EQ(HostRun::Script(m_folder, kTwoGridsZoomedAndPanned).status, 0);
    const std::string manager = managerHandle(Dxf("panned"));
    ASSERT_FALSE(manager.empty());

    const HostRun run =
        HostRun::Script(m_folder, "OPEN\npanned.dxf\nSAVEAS\nreopened.dxf\n"
                                  "CMD_AM_ERASE\nhandle:" +
                                      manager +
                                      "\nSAVEAS\nerased.dxf\n"
                                      "CMD_AM_REBUILD\nZOOM\n-3000,1125\n25000,16875\nSAVEAS\nrebuilt.dxf\n"
                                      "VIEWINFO\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(Marks("reopened"), Marks("panned")) << "SAVE and OPEN keep the symbols where they were";
    EXPECT_EQ(Marks("erased"), "");
    EXPECT_EQ(managerHandle(Dxf("erased")), "");
    EXPECT_FALSE(managerHandle(Dxf("rebuilt")).empty());
    EXPECT_EQ(Marks("rebuilt"), Marks("panned")) << "the same view places the new symbols the same";
    EXPECT_NE(run.out.find("window-message filters: 1."), std::string::npos) << run.out;
}

TEST_F(FloatingSymbolScript, ADrawingGivenToTheHostKeepsItsOneManager)
{
    ASSERT_EQ(HostRun::Script(m_folder, kTwoGridsZoomedAndPanned).status, 0);
    // The drawing is read once the module is loaded, so its manager is no
    // proxy and the rebuild refills it instead of adding a second one.
    const HostRun run = HostRun::Script(m_folder, "CMD_AM_REBUILD\nZOOM\n-3000,1125\n25000,16875\nSAVEAS\nagain.dxf\n",
                                        "--open panned.dxf");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_FALSE(managerHandle(Dxf("again")).empty()) << "exactly one manager";
    EXPECT_EQ(Marks("again"), Marks("panned"));
}

TEST_F(FloatingSymbolScript, ZoomExtentsAndPreviousAnEmptyWindowAndAPanByDisplacement)
{
    const HostRun run = HostRun::Script(m_folder, "AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n0,0\n"
                                                  "CMD_AM_REBUILD\n"
                                                  "ZOOM\n5,5\n5,9\n"
                                                  "ZOOM\nPrevious\n"
                                                  "ZOOM\n2000,2000\n30000,16000\n"
                                                  "ZOOM\nExtents\nSAVEAS\nextents.dxf\n"
                                                  "ZOOM\nPrevious\nSAVEAS\nprevious.dxf\nVIEWINFO\n"
                                                  "PAN\n5000,0\n\nVIEWINFO\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("\nThe window has no area: the view is unchanged."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nNo previous view saved."), std::string::npos) << run.out;
    EXPECT_EQ(Marks("extents"), "") << "the whole grid in view needs no symbol";
    expectOnTheBorder(symbolsOf(Marks("previous")), kZoomed);
    EXPECT_FALSE(symbolsOf(Marks("previous")).empty());
    EXPECT_NE(run.out.find("\nView window 2000,1125 to 30000,16875 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nView window -3000,1125 to 25000,16875 "), std::string::npos) << "a pan by displacement";
}

namespace {

// The model-space entities of the DXF text on the layer.
std::size_t entitiesOn(const std::string& dxf, const std::string& layer)
{
    const DxfRecords records = DxfRecords::Parse(dxf);
    std::size_t count = 0;
    for (const DxfRecords::Record* record : records.all("ENTITIES"))
        count += record->value(8) == layer ? 1 : 0;
    return count;
}

} // namespace

TEST_F(FloatingSymbolScript, CopyDoublesAGridAndItsSymbolsStaySingle)
{
    const HostRun run = HostRun::Script(m_folder, "AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n0,0\n"
                                                  "CMD_AM_REBUILD\nZOOM\n2000,2000\n30000,16000\nSAVEAS\nbefore.dxf\n"
                                                  "-LAYER\nUnlock\nQV_轴网,QV_轴网dim,QV_轴网Aid\n\n"
                                                  "COPY\n-5000,-5000\n60000,30000\n\n0,0\n0,40000\n"
                                                  "SAVEAS\ncopied.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const std::string layer : {"QV_轴网", "QV_轴网dim"}) {
        const std::size_t before = entitiesOn(Dxf("before"), layer);
        EXPECT_GT(before, 0u) << layer;
        EXPECT_EQ(entitiesOn(Dxf("copied"), layer), 2 * before) << layer;
    }
    EXPECT_FALSE(managerHandle(Dxf("copied")).empty()) << "exactly one manager";
    EXPECT_EQ(symbolsOf(Marks("copied")).size(), symbolsOf(Marks("before")).size());
}
