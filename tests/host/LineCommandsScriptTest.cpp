// The line commands by script in cadhost: each on a drawn grid, the result
// saved and read back by the independent reader.

#include "HostRun.h"

#include "support/EzdxfReport.h"
#include "support/QVAxisTestFixture.h"

#include "grid/AxisXMLFile.h"

#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Chain = std::vector<std::string>;

// The grid as the reader sees it: the axis tag of each entity.
struct Drawn {
    EzdxfReport report;

    static int kindOf(const JsonValue& e) { return e["xdict"]["AXISNUM"]["tags"][0][1].integer(); }
    static std::string numberOf(const JsonValue& e) { return e["xdict"]["AXISNUM"]["tags"][1][1].utf8(); }
    static std::string textOf(const JsonValue& e) { return e["xdict"]["AXISNUM"]["tags"][2][1].utf8(); }

    std::vector<const JsonValue*> ofKind(int kind) const
    {
        std::vector<const JsonValue*> out;
        const JsonValue& all = report.modelSpace();
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].has("xdict") && all[i]["xdict"].has("AXISNUM") && kindOf(all[i]) == kind)
                out.push_back(&all[i]);
        }
        return out;
    }
    // "number>text:length" of each dimension of the kind (degrees when
    // angular), sorted.
    Chain chain(int kind) const
    {
        Chain out;
        for (const JsonValue* d : ofKind(kind)) {
            const JsonValue& a = (*d)["defpoint2"];
            const JsonValue& b = (*d)["defpoint3"];
            double size = std::hypot(a[0].number() - b[0].number(), a[1].number() - b[1].number());
            if ((*d)["dimtype"].integer() % 32 == 5) {
                const JsonValue& c = (*d)["defpoint4"];
                double turn = std::atan2(b[1].number() - c[1].number(), b[0].number() - c[0].number()) -
                              std::atan2(a[1].number() - c[1].number(), a[0].number() - c[0].number());
                while (turn < 0)
                    turn += 2 * kPi;
                size = turn * 180 / kPi;
            }
            out.push_back(numberOf(*d) + ">" + textOf(*d) + ":" + std::to_string(std::lround(size)));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The start x of the axis line of the number, or NaN.
    double lineX(const std::string& number, int kind = 0x601) const
    {
        for (const JsonValue* l : ofKind(kind)) {
            if (numberOf(*l) == number)
                return (*l)["start"][0].number();
        }
        return std::nan("");
    }
    std::vector<std::string> bubbleTexts(int side) const
    {
        std::vector<std::string> out;
        for (const JsonValue* t : ofKind(side + 0x80))
            out.push_back((*t)["text"].utf8());
        std::sort(out.begin(), out.end());
        return out;
    }
    int carriers(const std::string& number) const
    {
        int n = 0;
        const JsonValue& all = report.modelSpace();
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].has("xdict") && all[i]["xdict"].has("AXISNUM") &&
                (numberOf(all[i]) == number || textOf(all[i]) == number))
                ++n;
        }
        return n;
    }
};

class LineCommandsScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        write("g3.axis", qvaxistest::straightGrid());
        CAxisXML_Line rotated = qvaxistest::straightGrid();
        rotated.SetRotateAngle(30.0f);
        write("rotated.axis", rotated);
        CAxisXML_Line slanted = qvaxistest::straightGrid();
        slanted.SetAxisAngle(60.0f);
        write("slanted.axis", slanted);
        write("arc.axis", qvaxistest::arcGrid());
    }
    template <class Definition>
    void write(const std::string& name, Definition definition)
    {
        CString text;
        definition.SaveToXML(text);
        ASSERT_EQ(1, CAxisXMLFile::Write(CString::FromUtf8(m_folder.path() + "/" + name), text));
    }

    // Runs the grid's insertion, then the commands, then saves "out.dxf".
    HostRun Run(const std::string& commands, const std::string& grid = "g3.axis")
    {
        return HostRun::Script(m_folder, "AXISFILE\n" + grid + "\n0,0\n" + commands + "SAVEAS\nout.dxf\n");
    }
    Drawn Result(const std::string& name = "out.dxf") const
    {
        Drawn drawn{EzdxfReport::Read(CString::FromUtf8(m_folder.path() + "/" + name))};
        EXPECT_TRUE(drawn.report.loaded()) << drawn.report.error();
        EXPECT_TRUE(drawn.report.errors().empty());
        return drawn;
    }

    ScratchDir m_folder;
};

// Lines of the 3 x 3 grid: bay lines 1, 2, 3 at x = 0, 3000, 6000.
const char* const kLine1 = "handle:1A\n";
const char* const kLine2 = "handle:1F\n";

} // namespace

TEST_F(LineCommandsScript, AddAxisLineSplitsTheBayAndTheMapReadsItBackAfterDxfOutAndIn)
{
    const HostRun run = Run(std::string("ADDAXISLINE\n") + kLine2 + "500\n\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("\n请输入新轴号<1/2>:"), std::string::npos) << run.out;
    const Drawn drawn = Result();
    EXPECT_NEAR(drawn.lineX("1/2"), 3500, 1e-6);
    for (int side : {0x408, 0x208})
        EXPECT_EQ(drawn.chain(side), (Chain{"1/2>3:2500", "1>2:3000", "2>1/2:500"})) << side;
    EXPECT_EQ(drawn.chain(0x420), Chain{"1>3:6000"});
    EXPECT_EQ(drawn.bubbleTexts(0x400), (std::vector<std::string>{"1", "1/2", "2", "3"}));

    // The tags survive the file: the walk from 1/2 sees 3 at 2500.
    // (OPEN, not --open: the drawing holds the symbol manager, a class of the module.)
    const HostRun again = HostRun::Script(m_folder, "OPEN\nout.dxf\nMOVEAXISLINE\nhandle:130\n2600\n"
                                                    "MOVEAXISLINE\nhandle:130\n2000\nSAVEAS\nmoved.dxf\n");
    ASSERT_EQ(again.status, 0) << again.err << again.out;
    EXPECT_NE(again.out.find("[] 移动范围超过两边轴线!不能移动"), std::string::npos) << again.out;
    EXPECT_EQ(Result("moved.dxf").chain(0x408), (Chain{"1/2>3:500", "1>2:3000", "2>1/2:2500"}));
}

TEST_F(LineCommandsScript, DelAxisLineMergesTheBaysAndErasesTheNumber)
{
    const HostRun run = Run(std::string("DELAXISLINE\n") + kLine2);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Drawn drawn = Result();
    EXPECT_EQ(drawn.chain(0x408), Chain{"1>3:6000"});
    EXPECT_EQ(drawn.chain(0x208), Chain{"1>3:6000"});
    EXPECT_EQ(drawn.carriers("2"), 0);
    EXPECT_TRUE(std::isnan(drawn.lineX("2")));
}

TEST_F(LineCommandsScript, MoveAxisLineShiftsTheFacingEndsAndItsBubbles)
{
    const HostRun run = Run(std::string("MOVEAXISLINE\n") + kLine2 + "-1000\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Drawn drawn = Result();
    EXPECT_NEAR(drawn.lineX("2"), 2000, 1e-6);
    EXPECT_EQ(drawn.chain(0x408), (Chain{"1>2:2000", "2>3:4000"}));
    for (const JsonValue* circle : drawn.ofKind(0x500)) {
        if (Drawn::numberOf(*circle) == "2") {
            EXPECT_NEAR((*circle)["center"][0].number(), 2000, 1e-6);
        }
    }
}

TEST_F(LineCommandsScript, ChangeAxisLineNumRefusesUsedAndOverlongNumbersAndEndsTheAnswerAtASpace)
{
    const HostRun run = Run(std::string("CHANGEAXISLINENUM\n") + kLine2 + "A 1\n" + std::string(100, 'x') + "\n2a\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("请输入新轴号<1/2>:A\n轴号已经存在！"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n输入的轴号不合理！"), std::string::npos) << run.out;
    const Drawn drawn = Result();
    EXPECT_EQ(drawn.chain(0x408), (Chain{"1>2a:3000", "2a>3:3000"}));
    EXPECT_EQ(drawn.bubbleTexts(0x200), (std::vector<std::string>{"1", "2a", "3"}));
    EXPECT_EQ(drawn.carriers("2"), 0);
}

TEST_F(LineCommandsScript, FlexAxisLineMovesTheNearerEndOfEveryPickedLine)
{
    const HostRun run = Run(std::string("FLEXAXISLINE\n") + kLine1 + kLine2 + "\n0,9000\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Drawn drawn = Result();
    for (const JsonValue* l : drawn.ofKind(0x601)) {
        const double y = Drawn::numberOf(*l) == "3" ? -500 : 9000;
        EXPECT_NEAR((*l)["start"][1].number(), y, 1e-6) << Drawn::numberOf(*l);
        EXPECT_NEAR((*l)["end"][1].number(), 6500, 1e-6);
    }
}

TEST_F(LineCommandsScript, RotateAxisLineTurnsTheSelectionAndReLaysNothing)
{
    const HostRun run = Run(std::string("ROTATEAXISLINE\n") + kLine2 + "\n3000,3000\n90\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Drawn drawn = Result();
    for (const JsonValue* l : drawn.ofKind(0x601)) {
        if (Drawn::numberOf(*l) == "2") {
            EXPECT_NEAR((*l)["start"][1].number(), 3000, 1e-6);
        }
    }
    EXPECT_EQ(drawn.chain(0x408), (Chain{"1>2:3000", "2>3:3000"}));
}

TEST_F(LineCommandsScript, CancelsAndRefusalsLeaveTheDrawingAsItWas)
{
    // The first command relocks the layers in the axis colour, as every edit does.
    const HostRun run = Run("DELAXISLINE\n^C\nSAVEAS\nbefore.dxf\n" + std::string("ADDAXISLINE\n") + kLine2 +
                            "500\n^C\n" + "MOVEAXISLINE\n" + kLine2 + "3001\n" + "CHANGEAXISLINENUM\n" + kLine2 +
                            "3\n^C\n" + "DELAXISLINE\n^C\nFLEXAXISLINE\n^C\nROTATEAXISLINE\n^C\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("\n轴号已经存在！"), std::string::npos) << run.out;
    EXPECT_EQ(readText(m_folder.path() + "/before.dxf"), readText(m_folder.path() + "/out.dxf"));
}

TEST_F(LineCommandsScript, AnArcEditGivingNoPositiveRadiusLeavesTheDrawingAsItWas)
{
    const std::string arcA = "handle:27\n"; // arc A, radius 5000
    const HostRun run =
        Run("DELAXISLINE\n^C\nSAVEAS\nbefore.dxf\nADDAXISLINE\n" + arcA + "-5000\nMOVEAXISLINE\n" + arcA + "-6000\n",
            "arc.axis");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    int boxes = 0;
    for (std::size_t at = 0; (at = run.out.find("偏移后的弧形轴线半径必须大于0!", at)) != std::string::npos; ++at)
        ++boxes;
    EXPECT_EQ(boxes, 2) << run.out;
    EXPECT_EQ(run.out.find("请输入新轴号"), std::string::npos) << run.out;
    EXPECT_TRUE(readText(m_folder.path() + "/before.dxf") == readText(m_folder.path() + "/out.dxf"));
}

TEST_F(LineCommandsScript, TheLineCommandsOnRotatedSlantedAndArcGrids)
{
    struct Case {
        const char* grid;
        const char* commands;
        int kind;
        Chain chain;
    };
    const Case cases[] = {
        {"rotated.axis", "ADDAXISLINE\nhandle:1F\n1000\nn\n", 0x408, {"1>2:3000", "2>n:1000", "n>3:2000"}},
        {"slanted.axis", "ADDAXISLINE\nhandle:1F\n1000\nn\n", 0x408, {"1>2:3000", "2>n:1000", "n>3:2000"}},
        {"rotated.axis", "MOVEAXISLINE\nhandle:1F\n-500\n", 0x208, {"1>2:2500", "2>3:3500"}},
        {"slanted.axis", "DELAXISLINE\nhandle:1F\n", 0x208, {"1>3:6000"}},
        {"slanted.axis", "CHANGEAXISLINENUM\nhandle:1F\n2a\n", 0x408, {"1>2a:3000", "2a>3:3000"}},
        {"arc.axis", "ADDAXISLINE\nhandle:1A\n30\nr\n", 0x2008, {"1>r:30", "2>3:90", "r>2:60"}},
        {"arc.axis", "MOVEAXISLINE\nhandle:1A\n-30\n", 0x2008, {"1>2:120", "2>3:90"}},
        {"arc.axis", "DELAXISLINE\nhandle:1A\n", 0x2008, {"2>3:90"}},
    };
    for (const Case& c : cases) {
        const HostRun run = Run(c.commands, c.grid);
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(Result().chain(c.kind), c.chain) << c.grid;
    }
}
