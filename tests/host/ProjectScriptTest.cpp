// cadhost on a project that cannot take the designed grid: the grid is
// drawn, the project's message says why nothing was stored, and the exit
// status says that something failed.

#include "HostRun.h"

#include "dataset/NDataModelDataSet.h"
#include "project/AccessProject_AxisTable.h"
#include "project/AccessProject_LayerInfoTable.h"
#include "project/AccessProject_ProjectInfoTable.h"
#include "project/ProjectDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <sys/stat.h>

namespace {

const char kDesignGrid[] = "SHOWAXIS\n"
                           "dialog cell 226 1 0\n"
                           "dialog type 226 3600\n"
                           "dialog key tab\n"
                           "dialog click 确定\n";

// Every table the design dialog reads or writes, as a project has them.
void CreateTables()
{
    std::unique_ptr<NDataModelDataSet> rows(CAccessProject_AxisTable().GetDataSet());
    ASSERT_NE(rows, nullptr);
    CString text;
    ASSERT_EQ(CAccessProject_ProjectInfoTable().GetColorOfAxis(text), 1);
    int colour = 0, weight = 0, plottable = 0;
    ASSERT_EQ(CAccessProject_LayerInfoTable().GetLayerInfo(1001, text, colour, weight, text, plottable, -1000), 1);
}

} // namespace

TEST(ProjectScript, AProjectThatCannotTakeTheGridSaysWhyAndTheRunFails)
{
    struct Case {
        const char* what;
        const char* schema; // the project's tables, made before the run
        bool readOnly;
        const char* message;
    };
    const Case cases[] = {
        {"a read-only project", "", true, "cannot store the grid definitions: attempt to write a readonly database."},
        {"a table without its column", "CREATE TABLE AxisTable (id INTEGER PRIMARY KEY, name TEXT)", false,
         "cannot read the grid definitions: no such column: axisxml."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir folder;
        const CString project = folder.file(L"project.qvp");
        ASSERT_EQ(CProjectDatabase::Open(project), 1);
        if (*c.schema != 0) {
            ASSERT_EQ(CProjectDatabase::Current().Execute(c.schema), 1);
        } else {
            CreateTables();
        }
        CProjectDatabase::Close();
        if (c.readOnly) {
            ASSERT_EQ(chmod(project.ToUtf8().c_str(), 0444), 0);
        }

        const HostRun run = HostRun::Script(folder, kDesignGrid, "--project project.qvp");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.out.find("\nThe project \"project.qvp\" " + std::string(c.message)), std::string::npos)
            << run.out;
    }
}

TEST(ProjectScript, AProjectThatCannotBeOpenedNamesTheReason)
{
    ScratchDir folder;
    std::ofstream(folder.path() + "/notes.qvp") << "plain text that is long enough to be read as a database header\n";
    const HostRun run = HostRun::Script(folder, "", "--project notes.qvp");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "cadhost: the project notes.qvp cannot be opened: file is not a database\n");
}
