// Reading drawn grids back as maps: the n x n straight grid (50 and 100)
// and the 36 x 20 arc grid, built from the drawn ids and by name, and a walk
// across each whole list. Each build reports its time as a share of drawing
// the same grid in the same run (draw_share).

#include "BenchGrids.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "query/AxisMap_Arc.h"
#include "query/AxisMap_Line.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcApDocManager.h"
#include "hooks/CommandLine.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct DrawnGrid {
    AcDbObjectIdArray ids;
    CString name;
    double drawSeconds = 0.0;
};

// A fresh current drawing holding only the grid; the time of drawing it is
// the mean of a few draws into fresh drawings.
DrawnGrid drawInNewDocument(CAxisXML& definition)
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    DrawnGrid grid;
    const int draws = 5;
    for (int i = 0; i < draws; ++i) {
        acDocManager->closeAllDocuments();
        acDocManager->appContextNewDocument(nullptr);
        grid.ids.removeAll();
        CQVAxis drawer(&definition);
        const auto start = std::chrono::steady_clock::now();
        drawer.DrawGrid(grid.ids, 1);
        grid.drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / draws;
    }
    CQVEntBase tag;
    tag.ReadAll(grid.ids.first());
    grid.name = tag.GetAppName();
    return grid;
}

template <class Map>
void buildMaps(benchmark::State& state, CAxisXML& definition, bool byName)
{
    const DrawnGrid grid = drawInNewDocument(definition);
    long long lines = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Map map;
        const int built = byName ? map.BuildByName(grid.name) : map.BuildByIds(grid.name, grid.ids);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (built != 1)
            state.SkipWithError("the map was not built");
        lines += map.GetIds(1).length() + map.GetIds(0).length();
    }
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["draw_share"] = seconds / static_cast<double>(state.iterations()) / grid.drawSeconds;
    acDocManager->closeAllDocuments();
}

template <class Map>
void walkMaps(benchmark::State& state, CAxisXML& definition, double offset)
{
    const DrawnGrid grid = drawInNewDocument(definition);
    Map map;
    if (map.BuildByIds(grid.name, grid.ids) != 1)
        state.SkipWithError("the map was not built");
    const CString first = map.GetNumberAt(0, 1);
    const int lines = map.GetIds(1).length();
    for (auto _ : state) {
        double rest = 0.0;
        benchmark::DoNotOptimize(map.WalkByOffset(first, offset, rest));
        benchmark::DoNotOptimize(rest);
    }
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(lines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    acDocManager->closeAllDocuments();
}

void BM_StraightMapByIds(benchmark::State& state)
{
    CAxisXML_Line grid = benchgrids::straightGrid(static_cast<int>(state.range(0)));
    buildMaps<CAxisMap_Line>(state, grid, false);
}
BENCHMARK(BM_StraightMapByIds)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_StraightMapByName(benchmark::State& state)
{
    CAxisXML_Line grid = benchgrids::straightGrid(static_cast<int>(state.range(0)));
    buildMaps<CAxisMap_Line>(state, grid, true);
}
BENCHMARK(BM_StraightMapByName)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ArcMapByIds(benchmark::State& state)
{
    CAxisXML_Arc grid = benchgrids::arcGrid();
    buildMaps<CAxisMap_Arc>(state, grid, false);
}
BENCHMARK(BM_ArcMapByIds)->Unit(benchmark::kMillisecond);

void BM_ArcMapByName(benchmark::State& state)
{
    CAxisXML_Arc grid = benchgrids::arcGrid();
    buildMaps<CAxisMap_Arc>(state, grid, true);
}
BENCHMARK(BM_ArcMapByName)->Unit(benchmark::kMillisecond);

void BM_StraightMapWalkAcross(benchmark::State& state)
{
    CAxisXML_Line grid = benchgrids::straightGrid(100);
    walkMaps<CAxisMap_Line>(state, grid, 1.0e9);
}
BENCHMARK(BM_StraightMapWalkAcross);

void BM_ArcMapWalkAcross(benchmark::State& state)
{
    CAxisXML_Arc grid = benchgrids::arcGrid();
    walkMaps<CAxisMap_Arc>(state, grid, 1.0e9);
}
BENCHMARK(BM_ArcMapWalkAcross);

} // namespace
