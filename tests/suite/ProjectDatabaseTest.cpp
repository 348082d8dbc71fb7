#include "project/ProjectDatabase.h"
#include "project/AccessProject_LayerInfoTable.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class ProjectDatabase : public ::testing::Test {
protected:
    void SetUp() override { CProjectDatabase::OpenInMemory(); }
    void TearDown() override { CProjectDatabase::Close(); }

    struct Info {
        CString name = L"unset";
        int colour = -7;
        int lineWeight = -7;
        CString lineType = L"unset";
        int plottable = -7;
    };

    static int Read(int code, Info& info, int floor = CAccessProject_LayerInfoTable::kWholeProject)
    {
        CAccessProject_LayerInfoTable table;
        return table.GetLayerInfo(code, info.name, info.colour, info.lineWeight, info.lineType, info.plottable, floor);
    }

    ScratchDir m_dir;
};

} // namespace

TEST_F(ProjectDatabase, ANewProjectHoldsTheAxisLayerEntry)
{
    Info info;
    ASSERT_EQ(Read(1001, info), 1);
    EXPECT_EQ(info.name, L"QV_轴网");
    EXPECT_EQ(info.colour, 1);
    EXPECT_EQ(info.lineType, L"Continuous");
    EXPECT_EQ(info.plottable, 1);
}

TEST_F(ProjectDatabase, AnUnknownCodeLeavesTheOutputsAlone)
{
    Info info;
    EXPECT_EQ(Read(4711, info), 0);
    EXPECT_EQ(info.name, L"unset");
    EXPECT_EQ(info.colour, -7);
    EXPECT_EQ(info.lineType, L"unset");
}

TEST_F(ProjectDatabase, AFloorReadsItsOwnEntryOrTheProjects)
{
    CAccessProject_LayerInfoTable table;
    ASSERT_EQ(table.SetLayerInfo(1001, L"F3_轴网", 5, 30, L"DASHED", 0, 3), 1);
    Info own;
    ASSERT_EQ(Read(1001, own, 3), 1);
    EXPECT_EQ(own.name, L"F3_轴网");
    EXPECT_EQ(own.colour, 5);
    EXPECT_EQ(own.lineWeight, 30);
    EXPECT_EQ(own.plottable, 0);
    Info other;
    ASSERT_EQ(Read(1001, other, 4), 1);
    EXPECT_EQ(other.name, L"QV_轴网");
}

TEST_F(ProjectDatabase, NamesAreStoredAsGivenWhateverTheyHold)
{
    const CString names[] = {L"a'b\"c", L"x'); DROP TABLE LayerInfo;--", L"QV_*轴#网?", L"%_\\"};
    CAccessProject_LayerInfoTable table;
    for (const CString& name : names) {
        ASSERT_EQ(table.SetLayerInfo(1001, name, 2, -3, name, 1, -1000), 1);
        Info info;
        ASSERT_EQ(Read(1001, info), 1);
        EXPECT_EQ(info.name, name);
        EXPECT_EQ(info.lineType, name);
    }
}

TEST_F(ProjectDatabase, AProjectFileKeepsItsEntriesAcrossOpens)
{
    const CString file = m_dir.file(L"项目.qvp");
    ASSERT_EQ(CProjectDatabase::Open(file), 1);
    {
        CAccessProject_LayerInfoTable table;
        ASSERT_EQ(table.SetLayerInfo(1001, L"Grid", 3, -3, L"Continuous", 1, -1000), 1);
    }
    CProjectDatabase::Close();
    Info fresh;
    ASSERT_EQ(Read(1001, fresh), 1); // an in-memory project again
    EXPECT_EQ(fresh.name, L"QV_轴网");

    ASSERT_EQ(CProjectDatabase::Open(file), 1);
    EXPECT_EQ(CProjectDatabase::Current().Path(), file);
    Info info;
    ASSERT_EQ(Read(1001, info), 1);
    EXPECT_EQ(info.name, L"Grid");
    EXPECT_EQ(info.colour, 3);
}

TEST_F(ProjectDatabase, AFileThatCannotBeAProjectLeavesTheCurrentOne)
{
    CAccessProject_LayerInfoTable(CProjectDatabase::Current()).SetLayerInfo(1001, L"Kept", 4, -3, L"C", 1, -1000);
    const CString text = m_dir.file(L"notes.txt");
    std::ofstream(text.ToUtf8()) << "this is no database, just some text that is long enough to have a header\n";
    const CString paths[] = {text, m_dir.file(L"missing/p.qvp"), CString::FromUtf8(m_dir.path())};
    for (const CString& path : paths) {
        EXPECT_EQ(CProjectDatabase::Open(path), 0) << path.GetString();
        Info info;
        ASSERT_EQ(Read(1001, info), 1);
        EXPECT_EQ(info.name, L"Kept");
    }
    EXPECT_EQ(CProjectDatabase::Open(CString()), 0);
}

#include "project/AccessProject_ProjectInfoTable.h"

namespace {

TEST_F(ProjectDatabase, TheAxisColourIsSeededAndKeptAsText)
{
    CAccessProject_ProjectInfoTable table;
    CString colour = L"unset";
    ASSERT_EQ(1, table.GetColorOfAxis(colour));
    EXPECT_EQ(CString(L"8"), colour);
    ASSERT_EQ(1, table.SetColorOfAxis(L"12abc"));
    ASSERT_EQ(1, table.GetColorOfAxis(colour));
    EXPECT_EQ(CString(L"12abc"), colour);
    CProjectDatabase::OpenInMemory();
    ASSERT_EQ(1, CAccessProject_ProjectInfoTable().GetColorOfAxis(colour));
    EXPECT_EQ(CString(L"8"), colour);
}

} // namespace
