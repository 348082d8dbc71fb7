// Each example grid drawn as drawgrid draws it lists the entities of its
// ".axis.golden" file beside the example, so that any drift of the drawing
// shows in review as a diff of that file. To rewrite the files after an
// intended change:
//
//     QV_WRITE_GOLDEN=1 build/test/tests/test_examples
//
// (then review the diff).

#include "support/EntityListing.h"
#include "support/ScopedWorkingDatabase.h"
#include "support/TextLines.h"

#include "drawing/QVAxis.h"
#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"

#include "arx/db/AcDbDatabase.h"
#include "hooks/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines that differ, as "-expected" and "+actual" at their line number.
std::string differences(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> want = textLines(expected);
    const std::vector<std::string> got = textLines(actual);
    std::string report;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string* a = i < want.size() ? &want[i] : nullptr;
        const std::string* b = i < got.size() ? &got[i] : nullptr;
        if (a && b && *a == *b)
            continue;
        report += "line " + std::to_string(i + 1) + ":\n";
        if (a)
            report += "-" + *a + "\n";
        if (b)
            report += "+" + *b + "\n";
    }
    return report;
}

// The listing of the example's grid drawn into a drawing of its own.
std::string drawnListing(const fs::path& axisFile)
{
    const std::unique_ptr<CAxisXML> definition = CAxisXMLFile::ReadDefinition(CString::FromUtf8(axisFile.string()));
    if (definition == nullptr) {
        ADD_FAILURE() << "the example cannot be read";
        return {};
    }
    AcDbDatabase db;
    ScopedWorkingDatabase working(&db);
    CQVAxis drawer(definition.get());
    AcDbObjectIdArray ids;
    EXPECT_EQ(1, drawer.DrawGrid(ids, 1));
    return EntityListing::OfModelSpace(&db);
}

std::vector<fs::path> examples()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(QV_EXAMPLES_DIR))
        if (entry.path().extension() == ".axis")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(ExamplesGolden, EachExampleDrawsTheEntitiesOfItsGoldenListing)
{
    CommandLine::SetEcho(false);
    const std::vector<fs::path> files = examples();
    ASSERT_FALSE(files.empty());
    for (const fs::path& axisFile : files) {
        SCOPED_TRACE(axisFile.string());
        const std::string listing = drawnListing(axisFile);
        const fs::path golden = fs::path(axisFile).concat(".golden");
        if (std::getenv("QV_WRITE_GOLDEN") != nullptr)
            std::ofstream(golden, std::ios::binary) << listing;
        ASSERT_TRUE(fs::exists(golden)) << golden << " is missing";
        const std::string expected = fileText(golden);
        EXPECT_TRUE(listing == expected) << golden.filename() << " differs from the drawing:\n"
                                         << differences(expected, listing);
    }
}
