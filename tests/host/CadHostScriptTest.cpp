#include "HostRun.h"

#include "support/EzdxfReport.h"

#include "shell/AxisCommandTable.h"

#include "arx/ed/AcEdCommandStack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

namespace {

class CadHostScript : public ::testing::Test {
protected:
    HostRun Run(const std::string& script, const std::string& options = "", bool stdinScript = false)
    {
        return HostRun::Script(m_folder, script, options, stdinScript);
    }
    std::string File(const std::string& name) const { return m_folder.path() + "/" + name; }

    ScratchDir m_folder;
};

} // namespace

TEST_F(CadHostScript, PointsEnterAndAPickByHandleAndByPoint)
{
    // A fresh drawing numbers its first entities 17, 18, ...
    const HostRun run = Run("LINE\n0,0\n10,0\n10,10\n\n"
                            "ERASE\nhandle:17\n10,5\n\n"
                            "SAVEAS\nleft.dxf\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\nCommand: LINE"
                       "\nSpecify first point: 0,0"
                       "\nSpecify next point: 10,0"
                       "\nSpecify next point: 10,10"
                       "\nSpecify next point: "
                       "\nCommand: ERASE"
                       "\nSelect objects: handle:17"
                       "\nSelect objects: 10,5"
                       "\nSelect objects: "
                       "\n2 erased."
                       "\nCommand: SAVEAS"
                       "\nSave drawing as (DXF): left.dxf"
                       "\nSaved \"left.dxf\".\n");
    EXPECT_TRUE(std::filesystem::exists(File("left.dxf")));
}

TEST_F(CadHostScript, KeywordsAnswerCanonicallyAndAMalformedAnswerIsAskedAgain)
{
    const HostRun run = Run("; a comment line is skipped\n"
                            "CIRCLE\nnowhere\n0,0\n-5\n5\n"
                            "-LAYER\nlo\n0\nBOGUS\n\n"
                            "^C\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\nCommand: CIRCLE"
                       "\nSpecify center point for circle: nowhere"
                       "\nPoint or option keyword required.\n"
                       "\nSpecify center point for circle: 0,0"
                       "\nSpecify radius of circle: -5"
                       "\nValue must be positive and nonzero.\n"
                       "\nSpecify radius of circle: 5"
                       "\nCommand: -LAYER"
                       "\nEnter an option [Lock/Unlock/Color/Set]: lo"
                       "\nEnter name list of layer(s) to lock: 0"
                       "\nEnter an option [Lock/Unlock/Color/Set]: BOGUS"
                       "\nInvalid option keyword.\n"
                       "\nEnter an option [Lock/Unlock/Color/Set]: "
                       "\nCommand: *Cancel*\n");
}

TEST_F(CadHostScript, CancelAndTheEndOfTheScriptCancelThePromptAndAnUnknownCommandFails)
{
    const HostRun run = Run("PLINE\n0,0\n^C\nNOSUCH\nLINE\n1,1\n", "", true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\nCommand: PLINE"
                       "\nSpecify start point: 0,0"
                       "\nSpecify next point or [Close]: *Cancel*\n"
                       "\nCommand: NOSUCH"
                       "\nUnknown command \"NOSUCH\".\n"
                       "\nCommand: LINE"
                       "\nSpecify first point: 1,1"
                       "\nSpecify next point: *Cancel*\n\n");
    EXPECT_EQ(run.err, "cadhost: line 4: unknown command \"NOSUCH\"\n");
}

TEST_F(CadHostScript, AStringPromptEndsAtASpaceAndTheRestIsTheNextInput)
{
    const HostRun run = Run("-LAYER\nLock\n0 Unlock\n0\n\nSAVEAS\na b.dxf\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nEnter name list of layer(s) to lock: 0"
                           "\nEnter an option [Lock/Unlock/Color/Set]: Unlock"
                           "\nEnter name list of layer(s) to unlock: 0"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(std::filesystem::exists(File("a b.dxf"))); // a file name takes the whole line
}

TEST_F(CadHostScript, AnAxisFileThatCannotBeReadFailsTheScript)
{
    const HostRun run = Run("AXISFILE\nmissing.axis\n0,0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\nThe grid of \"missing.axis\" cannot be read (No such file or directory)."),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.err, "cadhost: line 3: the grid of missing.axis cannot be read (No such file or directory)\n");
}

TEST_F(CadHostScript, AxisFileInsertsTheGridThroughTheModuleAndTheDrawingReopens)
{
    const HostRun run = Run("AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n100,200\nSAVEAS\ngrid.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const HostRun again = Run("ERASE\n\nSAVE\n", "--open grid.dxf");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("Saved \"grid.dxf\"."), std::string::npos) << again.out;
}

TEST_F(CadHostScript, AxisFileLeavesTheAxisLayersLockedInTheAxisColourAsAnEditDoes)
{
    const std::string insert = "AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n0,0\n";
    const HostRun run = Run(insert + "SAVEAS\ninserted.dxf\nLOCKAXIS\nSAVEAS\nswitched.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const HostRun edit = Run(insert + "DELAXISLINE\n^C\nSAVEAS\nedited.dxf\n"); // relocks as every edit does
    ASSERT_EQ(edit.status, 0) << edit.err << edit.out;
    // "name flags colour" of each axis layer.
    const auto axisLayers = [&](const std::string& name) {
        std::set<std::string> out;
        const EzdxfReport report = EzdxfReport::Read(CString::FromUtf8(File(name)));
        const JsonValue& layers = report.json()["layers"];
        for (int i = 0; i < layers.size(); ++i) {
            const std::string layer = layers[i]["name"].utf8();
            if (layer.rfind("QV_轴网", 0) == 0)
                out.insert(layer + " " + std::to_string(layers[i]["flags"].integer() & 4) + " " +
                           std::to_string(layers[i]["color"].integer()));
        }
        return out;
    };
    const std::set<std::string> inserted = axisLayers("inserted.dxf");
    EXPECT_EQ(inserted.size(), 3u);
    EXPECT_EQ(inserted, axisLayers("edited.dxf"));
    for (const std::string& layer : inserted)
        EXPECT_NE(layer.find(" 4 "), std::string::npos) << layer;
    for (const std::string& layer : axisLayers("switched.dxf"))
        EXPECT_NE(layer.find(" 0 "), std::string::npos) << "the first LOCKAXIS unlocks: " << layer;
}

TEST_F(CadHostScript, TheCommandLineIsCheckedAndHelpShowsTheScriptForm)
{
    const HostRun help = Run("", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("handle:2A"), std::string::npos);
    EXPECT_NE(help.out.find("HELP (or ?) lists every command"), std::string::npos);
    EXPECT_EQ(Run("", "--aperture nope").status, 2);
    EXPECT_EQ(Run("", "--bogus").status, 2);
    const HostRun noModule = Run("", "--module none.arx");
    EXPECT_EQ(noModule.status, 1);
    EXPECT_NE(noModule.err.find("the module cannot be loaded"), std::string::npos);
    EXPECT_EQ(Run("", "--open missing.dxf").status, 1);
}

TEST_F(CadHostScript, HelpListsTheHostsCommandsAndEveryCommandOfTheModulesTable)
{
    const HostRun run = Run("HELP\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::set<std::string> module, host;
    std::istringstream lines(run.out);
    for (std::string group, name; lines >> group >> name;)
        if (group == "KWTAXIS" || group == "CADHOST")
            (group == "KWTAXIS" ? module : host).insert(name);

    // What the module's table registers, registered here the same way.
    CAxisCommandTable::AddAll();
    std::set<std::string> table;
    std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
    for (; !it->done(); it->next())
        if (CString(it->commandGroup()) == CAxisCommandTable::kGroup)
            table.insert(CString(it->command()->globalName()).ToUtf8());
    CAxisCommandTable::RemoveGroups();
    EXPECT_EQ(table.size(), 21u);
    EXPECT_EQ(module, table);
    for (const char* name : {"HELP", "LINE", "AXISFILE", "SAVEAS", "ARXLOAD", "-LAYER"})
        EXPECT_EQ(host.count(name), 1u) << name;
}

TEST_F(CadHostScript, TheModuleUnloadsAndLoadsAgainAndItsCommandsFollow)
{
    const HostRun run = Run("ARXUNLOAD\nKestrum18_x64\nTESTBOOST\nARXLOAD\nKestrum18_x64.arx\nTESTBOOST\n");
    EXPECT_EQ(run.status, 1); // the TESTBOOST while unloaded
    EXPECT_NE(run.out.find("unloaded.\nCommand: TESTBOOST\nUnknown command \"TESTBOOST\"."), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("loaded.\nCommand: TESTBOOST\n[] PS2"), std::string::npos) << run.out;
}

TEST_F(CadHostScript, TheDemoScriptDesignsBothGridsAndSavesTheDrawing)
{
    namespace fs = std::filesystem;
    fs::create_directories(File("examples"));
    for (const char* name : {"straight.axis", "arc.axis", "grid3x3.axis"})
        fs::copy_file(fs::path(QV_EXAMPLES_DIR) / name, File("examples") + "/" + name);
    const HostRun run = Run(readText(QV_EXAMPLES_DIR "/demo.scr"), "--project demo.qvp");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("Preview written to demo-preview.png."), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(File("demo-preview.png")));
    EXPECT_NE(run.out.find("Preview written to demo-arc-preview.png."), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(File("demo-arc-preview.png")));
    EXPECT_TRUE(fs::exists(File("demo.dxf")));
    EXPECT_TRUE(fs::exists(File("demo.qvp")));
    // The imported tables and the drawing keep the file's own numbers.
    for (const char* row : {"\n2\t1500\t1\t3\t1/3\n", "\n2\t1200\t1\tB\t1/B\n"})
        EXPECT_NE(run.out.find(row), std::string::npos) << row << run.out;
    const std::string drawing = readText(File("demo.dxf"));
    for (const char* number : {"\n1/3\n", "\n1/B\n"})
        EXPECT_NE(drawing.find(number), std::string::npos) << number;
    EXPECT_NE(readText(File("demo.marks")).find("circle "), std::string::npos) << "the symbols of the last view";
    // The column, beam and slab placed in the designed straight grid.
    for (const char* position : {"位置：(3,B)\r\n", "位置：(1~3,A)\r\n", "位置：((1/3)~4,A~B)\r\n"})
        EXPECT_NE(run.out.find(position), std::string::npos) << position;
}

TEST_F(CadHostScript, TextAModuleCommandSendsRunsBeforeTheNextScriptLine)
{
    const HostRun run = Run("AXISFILE\n" QV_EXAMPLES_DIR "/straight.axis\n0,0\nLOCKAXIS\nLINE\n0,0\n1,1\n\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nCommand: LOCKAXIS\nCommand: REGEN\nRegenerating model.\nCommand: LINE\n"),
              std::string::npos)
        << run.out;
}

TEST_F(CadHostScript, AnEllipseIsDrawnAndPickedOnItsOutline)
{
    const HostRun run = Run("ELLIPSE\n0,0\n10,0\n4\nERASE\n0,4\n\nSAVEAS\ne.dxf\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nSpecify center of ellipse: 0,0"
                           "\nSpecify endpoint of axis: 10,0"
                           "\nSpecify distance to other axis: 4"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n1 erased."), std::string::npos) << run.out;
}

TEST_F(CadHostScript, AByteOrderMarkAndWindowsLineEndsAreRead)
{
    const HostRun run = Run("\xEF\xBB\xBFTESTBOOST\r\n; 注释\r\nREGEN\r\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("\nCommand: TESTBOOST\n[] PS2"), 0u) << run.out;
    EXPECT_NE(run.out.find("\nCommand: REGEN\nRegenerating model."), std::string::npos) << run.out;
}
