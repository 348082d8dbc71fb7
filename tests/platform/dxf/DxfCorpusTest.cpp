// The DXF drawings of Debian's librecad-data (written by other programs'
// DXF libraries, R12 to AC1021): every drawing the independent reader
// (python3-ezdxf, through tests/tools/ezdxf_compare.py) opens opens here
// too, and what this system saves of it holds, as that reader sees it, the
// same layouts, entities by type in each layout, blocks, table records,
// header values and extended data.

#include "support/ScratchDir.h"
#include "support/Shell.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/dxf/DxfFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kCorpus = "/usr/share/librecad";

std::vector<std::string> corpusFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kCorpus, error)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (entry.is_regular_file() && extension == ".dxf")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(DxfCorpus, LibrecadDrawingsOpenAndSaveWhatTheIndependentReaderSees)
{
    const std::vector<std::string> files = corpusFiles();
    ASSERT_GT(files.size(), 1000u) << "librecad-data is not installed (scripts/setup installs it)";
    ScratchDir dir;
    const std::string list = dir.path() + "/pairs.txt";
    std::ofstream pairs(list);
    std::vector<std::string> refusals; // why each refused file was refused
    for (std::size_t i = 0; i < files.size(); ++i) {
        AcDbDatabase db(false, true);
        CString message;
        DxfFile::ReadReport report;
        std::string saved = "-";
        if (DxfFile::Read(&db, CString::FromUtf8(files[i]), &message, &report) == Acad::eOk) {
            saved = dir.path() + "/" + std::to_string(i) + ".dxf";
            EXPECT_EQ(DxfFile::Write(&db, CString::FromUtf8(saved), &message), Acad::eOk) << message.ToUtf8();
        } else {
            refusals.push_back(message.ToUtf8());
        }
        pairs << files[i] << '\t' << saved << '\n';
    }
    pairs.close();
    const std::string script = std::string(QV_SOURCE_DIR) + "/tests/tools/ezdxf_compare.py";
    std::istringstream output(RunCommand("/usr/bin/python3 " + ShellQuoted(script) + " " + ShellQuoted(list)));
    int compared = 0;
    std::vector<std::string> faults;
    for (std::string line; std::getline(output, line);) {
        if (line.rfind("@@compare ", 0) != 0)
            continue;
        ++compared;
        if (line.rfind("@@compare refused ", 0) == 0 || line.rfind("@@compare differs ", 0) == 0)
            faults.push_back(line.substr(10));
    }
    EXPECT_EQ(compared, static_cast<int>(files.size())) << "the comparison script did not answer for every file";
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(faults.size(), 20); ++i)
        shown += faults[i] + "\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(refusals.size(), 5); ++i)
        shown += "refused: " + refusals[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << files.size() << " drawings:\n" << shown;
}
