// SHOWAXIS designing an arc grid from a cadhost script: rows typed and one
// central angle measured between two drawn lines, the start radius set,
// the preview written, the grid stored and drawn, and the drawing read back
// by the independent DXF reader.

#include "HostRun.h"

#include "support/EzdxfReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(ArcDesignScript, ShowAxisDesignsAnArcGridWithAMeasuredAngle)
{
    ScratchDir folder;
    const HostRun run = HostRun::Script(folder,
                                        "LINE\n0,0\n10000,0\n\n"
                                        "LINE\n0,0\n10000,10000\n\n"
                                        "SHOWAXIS\n"
                                        "dialog click 弧形轴网\n"
                                        "; central angles: 30 twice from A, then one measured\n"
                                        "dialog cell 226 2 0\n"
                                        "dialog type 226 2\n"
                                        "dialog key tab\n"
                                        "dialog cell 226 1 1\n"
                                        "dialog click 图中量取\n"
                                        "5000,0\n"
                                        "5000,5000\n"
                                        "dialog text 226\n"
                                        "; radial depths: 4500 twice from 1\n"
                                        "dialog tab 230 1\n"
                                        "dialog cell 226 1 0\n"
                                        "dialog type 226 4500\n"
                                        "dialog key tab\n"
                                        "dialog cell 226 2 0\n"
                                        "dialog type 226 2\n"
                                        "dialog key tab\n"
                                        "dialog text 226\n"
                                        "dialog type 249 0\n"
                                        "dialog text 265\n"
                                        "dialog type 249 8000\n"
                                        "dialog text 265\n"
                                        "preview arc.png\n"
                                        "dialog click 确定\n"
                                        "SAVEAS\narc.dxf\n",
                                        "--project project.db");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("1\t30\t2\tA\tC\n2\t45\t1\tC\tD\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1\t4500\t2\t1\t3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dialog text 265\n提示:起始半径必须大于0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dialog text 265\n\nCommand: preview"), std::string::npos) << run.out;

    const std::string png = readText(folder.path() + "/arc.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    const EzdxfReport drawing = EzdxfReport::Read(folder.file(L"arc.dxf"));
    ASSERT_TRUE(drawing.loaded()) << drawing.error();
    EXPECT_TRUE(drawing.errors().empty());
    EXPECT_EQ(drawing.count("LINE", L"QV_轴网"), 4) << "radial lines A to D";
    EXPECT_EQ(drawing.count("ARC", L"QV_轴网"), 3) << "arcs 1 to 3";
    std::set<long> radii;
    const JsonValue& entities = drawing.modelSpace();
    for (int i = 0; i < entities.size(); ++i) {
        const JsonValue& entity = entities[i];
        if (entity["type"].utf8() == "ARC" && entity["layer"].text() == L"QV_轴网") {
            radii.insert(std::lround(entity["radius"].number()));
            EXPECT_NEAR(entity["end_angle"].number() - entity["start_angle"].number(), 105.0, 1e-6);
        }
    }
    EXPECT_EQ(radii, (std::set<long>{8000, 12500, 17000}));
}
