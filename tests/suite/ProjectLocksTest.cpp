// The project database beside other writers: a second connection's locks, a
// second process storing at once, and projects that cannot take a grid.

#include "project/AccessProject_AxisTable.h"
#include "project/AccessProject_LayerInfoTable.h"
#include "project/AccessProject_ProjectInfoTable.h"
#include "project/ProjectDatabase.h"
#include "project/Project_AxisTable.h"

#include "dataset/NDataModelDataSet.h"
#include "hooks/CommandLine.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Fields = CProject_AxisTable::CFieldInfo;

// Another host's connection to the project file.
class OtherConnection {
public:
    explicit OtherConnection(const CString& path) { sqlite3_open(path.ToUtf8().c_str(), &m_db); }
    ~OtherConnection() { sqlite3_close(m_db); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    int Run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    void SetBusyTimeout(int ms) { sqlite3_busy_timeout(m_db, ms); }

private:
    sqlite3* m_db = nullptr;
};

// One more grid stored as the design dialog stores it: read, next id, save.
int StoreGrid(const CString& xml)
{
    CAccessProject_AxisTable table;
    std::unique_ptr<NDataModelDataSet> rows(table.GetDataSet());
    if (!rows)
        return 0;
    const int id = CAccessProject_AxisTable::NewId(*rows);
    const int row = rows->InsertRow(0);
    rows->SetAsInteger(Fields::id, row, id);
    rows->SetAsString(Fields::name, row, L"轴网");
    rows->SetAsString(Fields::axisxml, row, xml);
    return table.SaveDataSet(rows.get());
}

std::vector<CString> StoredColumn(const wchar_t* field)
{
    std::unique_ptr<NDataModelDataSet> rows(CAccessProject_AxisTable().GetDataSet());
    std::vector<CString> cells;
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row)
        cells.push_back(rows->GetAsString(field, row));
    return cells;
}

int MessageCount(const CString& transcript)
{
    int count = 0;
    for (int at = transcript.Find(L"\nThe project "); at >= 0; at = transcript.Find(L"\nThe project ", at + 1))
        ++count;
    return count;
}

class ProjectLocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.file(L"project.qvp");
        ASSERT_EQ(CProjectDatabase::Open(m_path), 1);
        ASSERT_EQ(StoreGrid(L"first"), 1);
        CommandLine::Clear();
    }
    void TearDown() override { CProjectDatabase::Close(); }

    void Reopen()
    {
        CProjectDatabase::Close();
        ASSERT_EQ(CProjectDatabase::Open(m_path), 1);
    }

    ScratchDir m_dir;
    CString m_path;
};

} // namespace

TEST_F(ProjectLocks, AStoreWaitsOutAnotherConnectionsLockAndLeavesNone)
{
    struct Case {
        const char* what;
        const char* take;
    };
    for (const Case& c :
         {Case{"a shared lock", "BEGIN; SELECT count(*) FROM AxisTable"}, Case{"a reserved lock", "BEGIN IMMEDIATE"}}) {
        SCOPED_TRACE(c.what);
        OtherConnection other(m_path);
        ASSERT_EQ(other.Run(c.take), SQLITE_OK);
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.Run("COMMIT");
        });
        const int stored = StoreGrid(CString::FromUtf8(c.what));
        release.join();
        EXPECT_EQ(stored, 1);
        other.SetBusyTimeout(0);
        EXPECT_EQ(other.Run("BEGIN IMMEDIATE; COMMIT"), SQLITE_OK) << "a lock was left behind";
    }
    EXPECT_EQ(CommandLine::Transcript(), L"");
    Reopen();
    EXPECT_EQ(StoredColumn(Fields::axisxml), (std::vector<CString>{L"first", L"a shared lock", L"a reserved lock"}));
}

TEST_F(ProjectLocks, AStoreLockedOutIsReportedAndLeavesLaterStoresWhole)
{
    const int failures = CProjectDatabase::ReportedFailures();
    {
        OtherConnection other(m_path);
        ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), SQLITE_OK);
        EXPECT_EQ(StoreGrid(L"locked out"), 0);
        EXPECT_EQ(CommandLine::Transcript(),
                  L"\nThe project \"" + m_path + L"\" cannot store the grid definitions: database is locked.");
        EXPECT_EQ(CProjectDatabase::ReportedFailures(), failures + 1);
    }
    EXPECT_EQ(StoreGrid(L"after"), 1);
    OtherConnection reader(m_path);
    reader.SetBusyTimeout(0);
    EXPECT_EQ(reader.Run("BEGIN IMMEDIATE; COMMIT"), SQLITE_OK) << "the session kept its write open";
    Reopen();
    EXPECT_EQ(StoredColumn(Fields::axisxml), (std::vector<CString>{L"first", L"after"}));
}

TEST_F(ProjectLocks, TwoProcessesStoringAtOnceKeepEveryGrid)
{
    CProjectDatabase::Close();
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(120);
            char go = 0;
            if (read(start[0], &go, 1) != 1 || CProjectDatabase::Open(m_path) != 1)
                _exit(2);
            for (int grid = 0; grid < 20; ++grid) {
                if (StoreGrid(process == 0 ? L"one" : L"two") != 1)
                    _exit(1);
            }
            CProjectDatabase::Close();
            _exit(0);
        }
        children.push_back(child);
    }
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    close(start[0]);
    close(start[1]);
    ASSERT_EQ(CProjectDatabase::Open(m_path), 1);
    const std::vector<CString> ids = StoredColumn(Fields::id);
    EXPECT_EQ(ids.size(), 41u);
    EXPECT_EQ(std::set<CString>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(ProjectLocks, AReadOnlyProjectIsReadAndEachStoreSaysWhy)
{
    CProjectDatabase::Close();
    ASSERT_EQ(chmod(m_path.ToUtf8().c_str(), 0444), 0);
    ASSERT_EQ(CProjectDatabase::Open(m_path), 1);
    EXPECT_EQ(StoredColumn(Fields::axisxml), std::vector<CString>{L"first"});
    const int failures = CProjectDatabase::ReportedFailures();
    EXPECT_EQ(StoreGrid(L"refused"), 0);
    EXPECT_EQ(CAccessProject_ProjectInfoTable().SetProject_FirstAxisFloorID(1), 0);
    const CString transcript = CommandLine::Transcript();
    EXPECT_NE(transcript.Find(L"cannot store the grid definitions: attempt to write a readonly database."), -1)
        << transcript.ToUtf8();
    EXPECT_EQ(MessageCount(transcript), 2) << transcript.ToUtf8();
    EXPECT_EQ(CProjectDatabase::ReportedFailures(), failures + 2);
}

TEST(ProjectSchema, TablesWithoutTheirColumnsAreReportedOncePerRead)
{
    ScratchDir dir;
    const CString path = dir.file(L"other.qvp");
    {
        OtherConnection other(path);
        ASSERT_EQ(other.Run("CREATE TABLE AxisTable (id INTEGER PRIMARY KEY, name TEXT);"
                            "CREATE TABLE ProjectInfo (key TEXT PRIMARY KEY);"
                            "CREATE TABLE LayerInfo (code INTEGER, floor INTEGER);"),
                  SQLITE_OK);
    }
    ASSERT_EQ(CProjectDatabase::Open(path), 1);
    CommandLine::Clear();

    EXPECT_EQ(CAccessProject_AxisTable().GetDataSet(), nullptr);
    EXPECT_EQ(CAccessProject_ProjectInfoTable().CheckProject_HasAxis(), 1) << "a grid is assumed, not the first";
    CString name = L"unset", lineType = L"unset";
    int colour = 7, weight = 7, plottable = 7;
    EXPECT_EQ(CAccessProject_LayerInfoTable().GetLayerInfo(1001, name, colour, weight, lineType, plottable, -1000), 0);
    EXPECT_EQ(name, L"");
    EXPECT_EQ(lineType, L"");
    EXPECT_EQ(colour + weight + plottable, 0);

    const CString transcript = CommandLine::Transcript();
    EXPECT_EQ(MessageCount(transcript), 3) << transcript.ToUtf8();
    EXPECT_NE(
        transcript.Find(L"\nThe project \"" + path + L"\" cannot read the grid definitions: no such column: axisxml."),
        -1)
        << transcript.ToUtf8();
    CProjectDatabase::Close();
}
