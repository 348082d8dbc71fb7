// dxfOut of drawn grids of growing size up to the cap, timed per axis line:
// straight grids with all four sides, bubbles and chains.

#include "LargeGrids.h"
#include "drawing/QVAxis.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "hooks/CommandLine.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<AcDbDatabase> drawnGrid(int lines)
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CAxisXML_Line grid = largegrids::straightGrid(lines, true);
    CQVAxis drawer(&grid);
    AcDbObjectIdArray ids;
    const int drawn = drawer.DrawGrid(ids, 1);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return drawn == 1 ? std::move(db) : nullptr;
}

void BM_DxfOutStraightFourSides(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::unique_ptr<AcDbDatabase> db = drawnGrid(lines);
    if (!db) {
        state.SkipWithError("the grid was not drawn");
        return;
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qv_bench_dxf_grid.dxf";
    for (auto _ : state) {
        if (db->dxfOut(path.wstring().c_str()) != Acad::eOk)
            state.SkipWithError("the drawing was not written");
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
    largegrids::countLines(state, 2LL * lines);
}
BENCHMARK(BM_DxfOutStraightFourSides)->Apply(largegrids::straightSizes);

} // namespace
