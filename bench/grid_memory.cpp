// The memory of the cap grid: a straight grid of 10,000 lines on each of
// its four sides, drawn with its bubbles and chains into a fresh drawing,
// then saved as DXF. Each reports the process's peak resident size during
// its own step (peak_MB; target under 300) and what it started from.

#include "BenchCounters.h"
#include "LargeGrids.h"

#include "drawing/QVAxis.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "hooks/CommandLine.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kLines = 10000;

// Hands freed memory back and starts the peak over from here.
double startPeak()
{
    malloc_trim(0);
    benchcounters::resetPeakResident();
    return benchcounters::peakResidentMegabytes();
}

void reportPeak(benchmark::State& state, double startMB, double peakMB)
{
    state.counters["start_MB"] = startMB;
    state.counters["peak_MB"] = peakMB;
    state.counters["target_peak_MB"] = 300;
    state.counters["lines"] = 4.0 * kLines;
}

std::unique_ptr<AcDbDatabase> drawCapGrid()
{
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CAxisXML_Line grid = largegrids::straightGrid(kLines, true);
    CQVAxis drawer(&grid);
    AcDbObjectIdArray ids;
    const int drawn = drawer.DrawGrid(ids, 1);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return drawn == 1 ? std::move(db) : nullptr;
}

void BM_PeakDrawFourSides(benchmark::State& state)
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    double start = 0.0, peak = 0.0;
    for (auto _ : state) {
        start = startPeak();
        std::unique_ptr<AcDbDatabase> db = drawCapGrid();
        peak = benchcounters::peakResidentMegabytes();
        if (!db)
            state.SkipWithError("the grid was not drawn");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    reportPeak(state, start, peak);
}
BENCHMARK(BM_PeakDrawFourSides)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakDxfOutFourSides(benchmark::State& state)
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    const std::unique_ptr<AcDbDatabase> db = drawCapGrid();
    if (!db) {
        state.SkipWithError("the grid was not drawn");
        return;
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qv_bench_grid_memory.dxf";
    double start = 0.0, peak = 0.0;
    for (auto _ : state) {
        start = startPeak();
        if (db->dxfOut(path.wstring().c_str()) != Acad::eOk)
            state.SkipWithError("the drawing was not written");
        peak = benchcounters::peakResidentMegabytes();
    }
    std::filesystem::remove(path);
    reportPeak(state, start, peak);
}
BENCHMARK(BM_PeakDxfOutFourSides)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
