// SAVE and SAVEAS by a cadhost script onto files that cannot or must not be
// replaced as they are: a read-only drawing, a link, a disk that fills up.

#include "HostRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Serves as the earlier content of drawings, marks, grid definitions and pictures alike. Its
// format matters little there: the tests compare bytes to see whether a refused or failed save
// left the file alone.
const std::string kOld = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";

} // namespace

TEST(FileSaveScript, SaveAsOntoAReadOnlyDrawingIsRefused)
{
    ScratchDir folder;
    const std::string drawing = folder.path() + "/kept.dxf";
    std::ofstream(drawing, std::ios::binary) << kOld;
    // Mode 0444 takes write permission from everyone, including the owner; the test later checks
    // that the host has not changed the mode either.
    ASSERT_EQ(chmod(drawing.c_str(), 0444), 0);
    const HostRun run = HostRun::Script(folder, "LINE\n0,0\n10,0\n\nSAVEAS\nkept.dxf\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\nCannot save kept.dxf: the file is read-only."), std::string::npos) << run.out;
    EXPECT_EQ(readText(drawing), kOld);
    EXPECT_EQ((fs::status(drawing).permissions() & fs::perms::all), fs::perms(0444));
    EXPECT_FALSE(fs::exists(folder.path() + "/kept.marks")) << "nothing is replaced when the drawing is refused";
}

// The link must still be a link afterwards and the new content must be in its target. Renaming a
// finished file over the link's own name would break both.
TEST(FileSaveScript, SaveAsOntoALinkWritesTheDrawingItNames)
{
    ScratchDir folder;
    fs::create_directory(folder.path() + "/drawings");
    const std::string real = folder.path() + "/drawings/plan.dxf";
    std::ofstream(real, std::ios::binary) << kOld;
    // A relative target is resolved from the folder that holds the link, so it leads to
    // drawings/plan.dxf inside the scratch folder.
    fs::create_symlink("drawings/plan.dxf", folder.path() + "/plan.dxf");
    const HostRun run = HostRun::Script(folder, "LINE\n0,0\n10,0\n\nSAVEAS\nplan.dxf\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/plan.dxf"));
    EXPECT_NE(readText(real).find("LINE"), std::string::npos);
}

// Going over the limit normally kills a process with SIGXFSZ. The empty trap makes the shell
// ignore that signal, programs it starts inherit this, and the write fails with "File too large",
// an error the host can report. The limit of 4 counts blocks of 512 bytes.
TEST(FileSaveScript, ASaveCutShortByTheFileSizeLimitKeepsTheDrawingAndItsMarks)
{
    ScratchDir folder;
    // Both files get old content because they belong together: a new .marks beside an old drawing
    // would be as wrong as a cut drawing.
    for (const char* name : {"/plan.dxf", "/plan.marks"})
        std::ofstream(folder.path() + name, std::ios::binary) << kOld;
    // 2048 bytes: the transcript fits, the drawing does not.
    const HostRun run =
        HostRun::Script(folder, "LINE\n0,0\n10,0\n\nSAVEAS\nplan.dxf\n", "", false, "trap '' XFSZ; ulimit -f 4;");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\nCannot save plan.dxf: the file cannot be written: File too large."), std::string::npos)
        << run.out;
    EXPECT_EQ(readText(folder.path() + "/plan.dxf"), kOld);
    EXPECT_EQ(readText(folder.path() + "/plan.marks"), kOld);
    // A failed save must also remove its unfinished output, so no .part file may remain in the
    // folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".part") << "left behind";
}

TEST(FileSaveScript, SavingAGridDefinitionOntoAReadOnlyFileSaysSo)
{
    ScratchDir folder;
    const std::string axis = folder.path() + "/grid.axis";
    std::ofstream(axis, std::ios::binary) << kOld;
    ASSERT_EQ(chmod(axis.c_str(), 0444), 0);
    // The file line comes before the click that needs the name. After the refusal the dialog is
    // still open, so the script closes it with 取消.
    const HostRun run = HostRun::Script(folder, "SHOWAXIS\n"
                                                "dialog cell 226 1 0\n"
                                                "dialog type 226 3600\n"
                                                "dialog key tab\n"
                                                "file grid.axis\n"
                                                "dialog click 保存成文件\n"
                                                "dialog click 取消\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\ngrid.axis: the file is read-only.\n"), std::string::npos) << run.out;
    EXPECT_EQ(readText(axis), kOld);
}

// Unlike the refused saves above, which are looked for in the transcript, this refusal is expected
// on standard error. The exit status is 1 in both cases.
TEST(FileSaveScript, APreviewOntoAReadOnlyPictureIsRefused)
{
    ScratchDir folder;
    const std::string picture = folder.path() + "/grid.png";
    std::ofstream(picture, std::ios::binary) << kOld;
    ASSERT_EQ(chmod(picture.c_str(), 0444), 0);
    const HostRun run = HostRun::Script(folder, "SHOWAXIS\n"
                                                "preview grid.png\n"
                                                "dialog click 取消\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the preview cannot be written: grid.png: the file is read-only"), std::string::npos)
        << run.err;
    EXPECT_EQ(readText(picture), kOld);
}
