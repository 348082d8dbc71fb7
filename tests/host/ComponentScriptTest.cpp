// Building components made with the host's COMPONENT and placed in the axis
// grid by TESTGJPOS through the suite's kernel and the position service.

#include "HostRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 3x3 example grid at the origin: lines 1-3 at x = 0, 3000, 6000 and
// A-C at y = 0, 3000, 6000.
const std::string kGrid = "AXISFILE\n" QV_EXAMPLES_DIR "/grid3x3.axis\n0,0\n";

} // namespace

TEST(ComponentScript, EachKindOfComponentGetsItsPositionText)
{
    ScratchDir folder;
    const struct {
        const char* kind;
        const char* draw;   // the entity, drawn
        const char* type;   // its type code
        const char* pick;   // a point on it away from the axis lines
        const char* answer; // TESTGJPOS's message: position, "\r\n", outline
    } cases[] = {
        {"point", "PLINE\n2800,2800\n3200,2800\n3200,3200\n2800,3200\nC\n", "201", "3200,3100",
         "[] 位置：(2,B)\r\n2800,2800;3200,2800;3200,3200;2800,3200\n"},
        {"line", "LINE\n100,3000\n2900,3000\n\n", "301", "1500,3000",
         "[] 位置：(1~2,B)\r\n100,3100;2900,3100;2900,2900;100,2900\n"},
        {"line beside", "LINE\n0,1500\n3000,1500\n\n", "613", "1500,1500",
         "[] 位置：(1~2,A~B)\r\n0,1600;3000,1600;3000,1400;0,1400\n"},
        {"area", "PLINE\n3000,3000\n6000,3000\n6000,6000\n3000,6000\nC\n", "507", "4500,6000",
         "[] 位置：(2~3,B~C)\r\n3000,3000;6000,3000;6000,6000;3000,6000\n"},
    };
    for (const auto& c : cases) {
        const std::string script =
            kGrid + c.draw + "COMPONENT\n" + c.type + "\n" + c.pick + "\n\nTESTGJPOS\n" + c.pick + "\n\n";
        const HostRun run = HostRun::Script(folder, script);
        EXPECT_EQ(run.status, 0) << c.kind << run.err;
        EXPECT_NE(run.out.find(std::string("\n1 component of type ") + c.type + " made."), std::string::npos)
            << c.kind << run.out;
        EXPECT_NE(run.out.find(c.answer), std::string::npos) << c.kind << run.out;
    }
}

TEST(ComponentScript, OnlyPickedEntitiesBecomeComponentsAndTheCodeMustBePositive)
{
    ScratchDir folder;
    const HostRun run = HostRun::Script(folder, kGrid + "LINE\n100,1000\n2900,1000\n\nLINE\n100,2000\n2900,2000\n\n"
                                                        "COMPONENT\n0\n-3\n301\n1500,1000\n\n"
                                                        "TESTGJPOS\n1500,2000\n\n"
                                                        "COMPONENT\n^C\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(": 0\nValue must be positive and nonzero.\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(": -3\nValue must be positive and nonzero.\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n1 component of type 301 made."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("所选对象不是构件。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("位置："), std::string::npos) << run.out;
}
