// What the host refuses of its script: ".axis" files that are no drawable
// grid, file names of any length, a module command without a name.

#include "HostRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder, in which the host runs and the helpers read and write. A
// bare name in a script and the same name given to File therefore mean one file, and several runs
// within a test see each other's results.
class HostInputScript : public ::testing::Test {
protected:
    HostRun Run(const std::string& script, const std::string& options = "")
    {
        return HostRun::Script(m_folder, script, options);
    }
    std::string File(const std::string& name) const { return m_folder.path() + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before the host starts. Binary mode keeps them unchanged.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    ScratchDir m_folder;
};

// The text with every `from` (or only the first) replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to, bool all = false)
{
    // The next search starts after the inserted text, so a replacement that contains the searched
    // text, as in the "arc" case, would not be replaced again without end. If nothing matches, the
    // text comes back as it was.
    for (std::size_t at = text.find(from); at != std::string::npos; at = all ? text.find(from, at + to.size()) : at) {
        text.replace(at, from.size(), to);
        if (!all)
            break;
    }
    return text;
}

// The ENTITIES section of a saved drawing holds no entity.
bool holdsNoEntity(const std::string& dxf) { return dxf.find("\nENTITIES\n  0\nENDSEC\n") != std::string::npos; }

} // namespace

// Each case damages a good example in one way and expects the same reason in the transcript and on
// standard error. A refused grid must also leave the drawing without entities.
TEST_F(HostInputScript, AxisFileRefusesWhatIsNoDrawableGridAndSaysWhy)
{
    const std::string grid = readText(QV_EXAMPLES_DIR "/grid3x3.axis");
    const std::string arc = readText(QV_EXAMPLES_DIR "/arc3.axis");
    // The quotes are written as &quot; because the rows are XML stored inside an attribute of the
    // outer XML.
    const std::string spacing = "axisjj=&quot;3000&quot;";
    const std::string spans = "num=&quot;2&quot;";
    const struct {
        const char* name;
        std::string bytes;
        // Only the beginning of the reason where the text is open-ended, as in "(Error parsing";
        // the checks look for it as a part or a prefix.
        const char* reason;
    } cases[] = {
        {"empty", "", "is no grid definition: the file is empty"},
        {"cut", grid.substr(0, grid.size() / 2), "is no grid definition: it is no XML (Error parsing"},
        {"dxf", "  0\nSECTION\n  2\nENTITIES\n", "is no grid definition: it is no XML (No document element"},
        {"other", "<Other><Row name=\"x\"/></Other>", "is no grid definition: it holds no setting rows"},
        {"nan", replaced(grid, spacing, "axisjj=&quot;nan&quot;"),
         "has the spacing \"nan\" in row 1 of the lower bays, which is no finite number"},
        {"beyond", replaced(grid, spacing, "axisjj=&quot;1e309&quot;"),
         "has the spacing \"1e309\" in row 1 of the lower bays, which is no finite number"},
        {"negative", replaced(grid, spans, "num=&quot;-5&quot;"),
         "has the span count \"-5\" in row 1 of the lower bays, which is not a span count from 1 to 1000"},
        {"many", replaced(grid, spans, "num=&quot;100000000&quot;"),
         "has the span count \"100000000\" in row 1 of the lower bays, which is not a span count from 1 to 1000"},
        {"huge", replaced(grid, spacing, "axisjj=&quot;1e15&quot;", true), "draws no axis line"},
        {"hugest", replaced(grid, spacing, "axisjj=&quot;1e308&quot;", true), "draws no axis line"},
        {"turned", replaced(grid, "name=\"RotateAngle\" value1=\"0.00\"", "name=\"RotateAngle\" value1=\"inf\""),
         "has \"inf\" for RotateAngle, which is no finite number"},
        {"arc", replaced(arc, "angle=&quot;", "angle=&quot;nan"),
         "has the central angle \"nan90\" in row 1 of the central angles, which is no finite number"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.name) + ".axis";
        Write(name, c.bytes);
        const HostRun run = Run("AXISFILE\n" + name + "\n0,0\nSAVEAS\nout.dxf\n");
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.out.find("\nThe grid of \"" + name + "\" " + c.reason), std::string::npos) << run.out;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. Standard error gives the name without the quotes used in the transcript.
        EXPECT_EQ(run.err.rfind("cadhost: line 3: the grid of " + name + " " + c.reason, 0), 0u) << run.err;
        EXPECT_TRUE(holdsNoEntity(readText(File("out.dxf")))) << c.name;
    }
}

// The long path goes through each way a script names a file: AXISFILE, SAVEAS, OPEN, and the
// dialog's import and export.
TEST_F(HostInputScript, AFileNameIsNeverCut)
{
    // Two folders of 100 characters: the path is over 200 long.
    const std::string folder = std::string(100, 'd') + "/" + std::string(100, 'e');
    fs::create_directories(File(folder));
    fs::copy_file(QV_EXAMPLES_DIR "/straight.axis", File(folder + "/grid.axis"));
    // The name also has a space in it, so a reader that stops at blanks would fail here. The
    // length is 100 + 1 + 100 + 1 + 40 + 6 = 248 characters.
    const std::string drawing = folder + "/" + std::string(40, 'f') + " g.dxf";
    ASSERT_GT(drawing.size(), 200u);
    const HostRun run = Run("AXISFILE\n" + folder + "/grid.axis\n0,0\nSAVEAS\n" + drawing + "\nOPEN\n" + drawing +
                            "\nSAVE\n"
                            "SHOWAXIS\nfile " +
                            folder + "/grid.axis\ndialog click 从文件中导入\nfile " + folder +
                            "/designed.axis\ndialog click 保存成文件\ndialog click 取消\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Inserted the grid of \"" + folder + "/grid.axis\"."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nSaved \"" + drawing + "\".\n"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(File(drawing)));
    std::size_t files = 0;
    // Counting the files shows that nothing was written under a shortened or additional name in
    // this folder.
    for (const auto& entry : fs::directory_iterator(File(folder)))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 4u) << "the grid, the drawing, its .marks and the grid the dialog saved";
    // Importing a definition and exporting it unedited must give back the same bytes.
    EXPECT_EQ(readText(File(folder + "/designed.axis")), readText(QV_EXAMPLES_DIR "/straight.axis"));
}

TEST_F(HostInputScript, AModuleCommandWithoutANameFailsAndTheScriptGoesOn)
{
    const HostRun run = Run("ARXLOAD\n\nARXUNLOAD\n  \nTESTBOOST\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\nARXLOAD needs a file name."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nARXUNLOAD needs a file name."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Command: TESTBOOST\n[] PS2"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "cadhost: line 2: ARXLOAD without a file name\n"
                       "cadhost: line 4: ARXUNLOAD without a file name\n");
}
