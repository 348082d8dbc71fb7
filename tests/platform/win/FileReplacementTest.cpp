// Every writer of a user's file replaces it whole or not at all: a write cut
// short keeps the old file byte for byte and leaves no temporary file; a
// read-only target is refused, a link is followed, permissions are kept and
// the temporary files of dead processes are cleared.

#include "win/FileReplacement.h"

#include "arx/db/AcDbDatabase.h"
#include "base/QvFile.h"
#include "hooks/CommandLine.h"
#include "hooks/DrawingSave.h"
#include "hooks/WorldDrawRecorder.h"
#include "support/ChildProcess.h"
#include "support/SampleDrawing.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kOld = "old contents\n";
constexpr std::size_t kBig = 40000; // beyond every size limit tried

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One writer of a user's file: writes its content (larger than kBig) to the
// path; the reason of a failure in error.
struct Writer {
    const char* what;
    std::function<bool(const CString& path, CString& error)> write;
};

void buildLargeDrawing(AcDbDatabase& db)
{
    SampleDrawing::Build(&db);
    for (int i = 0; i < 400; ++i)
        SampleDrawing::AddLayer(&db, CString::FromUtf8("layer " + std::to_string(i)).GetString(), 1 + i % 200);
}

bool saveDrawing(const CString& path, CString& error)
{
    AcDbDatabase db;
    buildLargeDrawing(db);
    CommandLine::Clear();
    const bool saved = db.dxfOut(path.GetString()) == Acad::eOk;
    error = CommandLine::Transcript();
    return saved;
}

// The drawing with a small file beside it: the file beside is written
// whole before the drawing fails, and still kept.
bool saveDrawingWithMarks(const CString& path, CString& error)
{
    AcDbDatabase db;
    buildLargeDrawing(db);
    return DrawingSave::Save(&db, path, path + L".marks", "circle 0 0 1 7\n", error);
}

bool saveRecord(const CString& path, CString& error)
{
    WorldDrawRecorder drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.geometry().circle(AcGePoint3d(i, 2 * i, 0), 1.5 + i, AcGeVector3d::kZAxis);
    return drawn.writeTo(path, &error);
}

bool saveText(const CString& path, CString& error)
{
    return qvcommon::SaveFileContent(path, CString(L'轴', static_cast<int>(kBig)), &error) == 1;
}

const Writer kWriters[] = {
    {"a drawing", saveDrawing},
    {"a drawing with its marks", saveDrawingWithMarks},
    {"a record of what was drawn", saveRecord},
    {"a text file", saveText},
};

} // namespace

TEST(FileReplacement, AWriteCutShortKeepsTheOldFileForEveryWriter)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.what);
        ScratchDir dir;
        const CString probe = dir.file(L"probe.out");
        CString error;
        ASSERT_TRUE(writer.write(probe, error)) << error.ToUtf8();
        ASSERT_GT(fs::file_size(probe.ToUtf8()), kBig);
        fs::remove(probe.ToUtf8());
        fs::remove(probe.ToUtf8() + ".marks");

        const CString path = dir.file(L"target.out");
        std::ofstream(path.ToUtf8(), std::ios::binary) << kOld;
        std::ofstream(path.ToUtf8() + ".marks", std::ios::binary) << kOld;
        const std::vector<std::string> before = filesIn(dir.path());
        for (const rlim_t limit : {rlim_t(0), rlim_t(20), rlim_t(4096), rlim_t(kBig - 1)}) {
            SCOPED_TRACE(limit);
            const ChildResult child = RunInChild(
                [&] {
                    const rlimit size{limit, limit};
                    std::signal(SIGXFSZ, SIG_IGN);
                    CString why;
                    return setrlimit(RLIMIT_FSIZE, &size) == 0 && !writer.write(path, why) &&
                           why.Find(L"target.out") >= 0 && why.Find(L"File too large") >= 0;
                },
                60);
            EXPECT_TRUE(child.passed) << child.what;
            EXPECT_EQ(bytesOf(path.ToUtf8()), kOld);
            EXPECT_EQ(bytesOf(path.ToUtf8() + ".marks"), kOld);
            EXPECT_EQ(filesIn(dir.path()), before) << "a temporary file was left";
        }
        EXPECT_TRUE(writer.write(path, error)) << error.ToUtf8();
        EXPECT_GT(fs::file_size(path.ToUtf8()), kBig);
    }
}

TEST(FileReplacement, AReadOnlyTargetIsRefusedAndAMissingFolderNamed)
{
    ScratchDir dir;
    const CString path = dir.file(L"图.dxf");
    std::ofstream(path.ToUtf8(), std::ios::binary) << kOld;
    ASSERT_EQ(chmod(path.ToUtf8().c_str(), 0444), 0);
    const int failures = CFileReplacement::FailureCount();
    CString error;
    EXPECT_FALSE(CFileReplacement::Save(path, "new", &error));
    EXPECT_EQ(error, path + L": the file is read-only");
    EXPECT_EQ(bytesOf(path.ToUtf8()), kOld);
    EXPECT_EQ((fs::status(path.ToUtf8()).permissions() & fs::perms::all), fs::perms(0444));

    const CString lost = dir.file(L"no/such/folder/a.dxf");
    EXPECT_FALSE(CFileReplacement::Save(lost, "new", &error));
    EXPECT_EQ(error, lost + L": the file cannot be written: No such file or directory");
    EXPECT_EQ(CFileReplacement::FailureCount(), failures + 2);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"图.dxf"});
}

TEST(FileReplacement, ALinkIsFollowedAndPermissionsAreKept)
{
    ScratchDir dir;
    fs::create_directory(dir.path() + "/real");
    const std::string real = dir.path() + "/real/drawing.dxf";
    std::ofstream(real, std::ios::binary) << kOld;
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    fs::create_symlink("real/drawing.dxf", dir.path() + "/link.dxf");
    fs::create_symlink("link.dxf", dir.path() + "/link2.dxf");

    ASSERT_TRUE(CFileReplacement::Save(dir.file(L"link2.dxf"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/link.dxf"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/link2.dxf"));
    EXPECT_EQ(bytesOf(real), "new");
    EXPECT_EQ((fs::status(real).permissions() & fs::perms::all), fs::perms(0640));
    EXPECT_EQ(filesIn(dir.path() + "/real"), std::vector<std::string>{"drawing.dxf"});
}

TEST(FileReplacement, TemporaryFilesOfProcessesThatEndedAreCleared)
{
    ScratchDir dir;
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string path = dir.path() + "/a.dxf";
    const std::string stale = path + "." + std::to_string(ended) + ".part";
    const std::string running = path + "." + std::to_string(getppid()) + ".part";
    const std::string other = dir.path() + "/b.dxf." + std::to_string(ended) + ".part";
    for (const std::string& file : {stale, running, other})
        std::ofstream(file) << "partial";

    ASSERT_TRUE(CFileReplacement::Save(CString::FromUtf8(path), "new"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "its process still runs";
    EXPECT_TRUE(fs::exists(other)) << "it belongs to another file";
}
