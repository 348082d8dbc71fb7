// SHOWAXIS driven by a cadhost script: the straight grid designed in the
// dialog, previewed, stored, drawn and copied into another floor, read back
// by the independent DXF reader.

#include "HostRun.h"

#include "support/EzdxfReport.h"

#include "arx/db/AcDbDatabase.h"
#include "project/AccessProject_FloorTable.h"
#include "project/ProjectDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// The rows of the project's axis table as "id|name|kind", read through python's sqlite3.
std::string storedRows(const std::string& project)
{
    // The script reaches python through a C++ literal and a double-quoted shell argument, so each
    // quote inside it is escaped twice. The third column is not the stored XML but True or False:
    // whether that XML contains AxisType with a value1 that begins with 0.
    const std::string command = "/usr/bin/python3 -c \"import sqlite3,sys; "
                                "c=sqlite3.connect(sys.argv[1]); "
                                "[print(r[0],r[1],'AxisType\\\" value1=\\\"0' in r[2],sep='|') "
                                "for r in c.execute('select id,name,axisxml from AxisTable order by id')]\" '" +
                                project + "'";
    // If the pipe cannot be opened the result stays empty, which fails the caller's comparison.
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // A row longer than the buffer arrives in several pieces; appending them restores it, as
        // fgets keeps the newline.
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr)
            out += buffer;
        pclose(pipe);
    }
    return out;
}

} // namespace

// The project and the second floor's drawing are prepared in this process, then a separate host
// run designs the grid. Its results are read from the files it leaves, not from shared memory.
TEST(DesignScript, ShowAxisDesignsStoresDrawsAndCopiesIntoAnotherFloor)
{
    ScratchDir folder;
    const std::string project = folder.path() + "/project.db";
    // Floor 2 is entered in the project file first, so that the host finds a second floor to copy
    // to. Opening the in-memory database then moves this process off project.db before the host is
    // started on it.
    ASSERT_EQ(CProjectDatabase::Open(CString::FromUtf8(project)), 1);
    CAccessProject_FloorTable().SetFloor(2, L"二层", L"2.dxf");
    CProjectDatabase::OpenInMemory();
    // An empty drawing is enough: all the lines and dimensions found in 2.dxf afterwards come from
    // the host run.
    AcDbDatabase secondFloor;
    ASSERT_EQ(secondFloor.dxfOut(folder.file(L"2.dxf").GetString()), Acad::eOk);

    // The first tab gets two bays of 3600, the second one depth of 4500 whose span count is not
    // typed; the expected row "1, 4500, 1, A, B" shows it as 1. The floors line has to stand
    // before the click on 应用到楼层, and the preview before 确定.
    const HostRun run = HostRun::Script(folder,
                                        "SHOWAXIS\n"
                                        "; lower bays: 3600 x 2 from 1\n"
                                        "dialog cell 226 1 0\n"
                                        "dialog type 226 3600\n"
                                        "dialog key tab\n"
                                        "dialog cell 226 2 0\n"
                                        "dialog type 226 2\n"
                                        "dialog key tab\n"
                                        "dialog tab 230 1\n"
                                        "dialog cell 226 1 0\n"
                                        "dialog type 226 4500\n"
                                        "dialog key tab\n"
                                        "dialog text 226\n"
                                        "dialog text 265\n"
                                        "floors 1,2\n"
                                        "dialog click 应用到楼层\n"
                                        "preview grid.png\n"
                                        "dialog click 确定\n"
                                        "SAVEAS\ncurrent.dxf\n",
                                        "--project project.db");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("1\t4500\t1\tA\tB"), std::string::npos) << run.out;
    EXPECT_EQ(storedRows(project), "1|轴网1|True\n");

    const std::string png = readText(folder.path() + "/grid.png");
    // The size is asserted first because substr throws when its start lies past the end. The
    // letters PNG begin at index 1, after the signature's leading byte.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    const EzdxfReport current = EzdxfReport::Read(folder.file(L"current.dxf"));
    const EzdxfReport other = EzdxfReport::Read(folder.file(L"2.dxf"));
    ASSERT_TRUE(current.loaded()) << current.error();
    ASSERT_TRUE(other.loaded()) << other.error();
    // Two bays are bounded by three lines and one depth by two, which makes 5.
    EXPECT_EQ(current.count("LINE", L"QV_轴网"), 5) << "bay lines 1 to 3 and depth lines A and B";
    EXPECT_EQ(other.count("LINE", L"QV_轴网"), 5);
    // The other floor is measured against the current drawing, so the test does not fix how many
    // dimensions a grid gets.
    EXPECT_EQ(other.count("DIMENSION"), current.count("DIMENSION"));
    EXPECT_TRUE(other.errors().empty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/2.bak"));
}

// The REGEN lines are markers: each listing is cut out of the transcript from its own prompt to
// the next REGEN prompt. Removing one would let a listing run on into later output.
TEST(DesignScript, TheDriverShowsTabCaptionsAndListsTheVisibleControls)
{
    ScratchDir folder;
    const HostRun run = HostRun::Script(folder, "SHOWAXIS\ndialog text 230\ndialog tab 230 1\ndialog text 230\n"
                                                "dialog list\nREGEN\ndialog list all\nREGEN\ndialog list some\n");
    EXPECT_EQ(run.status, 1); // the last line
    EXPECT_NE(run.out.find("\nCommand: dialog text 230\n[下开间] | 左进深 | 上开间 | 右进深"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nCommand: dialog text 230\n下开间 | [左进深] | 上开间 | 右进深"), std::string::npos)
        << run.out;
    // The newline that ends the search text keeps "dialog list" from matching "dialog list all".
    const std::size_t list = run.out.find("\nCommand: dialog list\n");
    const std::size_t all = run.out.find("\nCommand: dialog list all\n");
    // Both positions must be valid before the cuts below, since substr throws on npos.
    ASSERT_NE(list, std::string::npos);
    ASSERT_NE(all, std::string::npos);
    const std::string visible = run.out.substr(list, run.out.find("\nCommand: REGEN", list) - list);
    const std::string everything = run.out.substr(all, run.out.find("\nCommand: REGEN", all) - all);
    EXPECT_EQ(visible.find("[hidden]"), std::string::npos) << visible;
    EXPECT_NE(visible.find("从文件中导入"), std::string::npos) << visible;
    EXPECT_NE(everything.find("[hidden]"), std::string::npos) << everything;
    // Every visible line is in the full list, which has more.
    EXPECT_LT(visible.size(), everything.size());
    EXPECT_NE(run.err.find("dialog list takes nothing or \"all\", not some"), std::string::npos) << run.err;

    const HostRun help = HostRun::Script(folder, "", "--help");
    EXPECT_NE(help.out.find("  dialog cell 226 1 0\n  dialog type 226 3600\n"), std::string::npos) << help.out;
}
