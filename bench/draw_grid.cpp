// Drawing whole grids: a 100 x 100 straight grid with its four dimension
// chains, and a 36 x 20 arc grid with both of its chains; then grids of
// growing size up to the cap, timed per axis line.

#include "BenchGrids.h"
#include "LargeGrids.h"

#include "BenchGrids.h"

#include "BenchGrids.h"

#include "drawing/QVAxis.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "hooks/CommandLine.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using benchgrids::arcGrid;
using benchgrids::straightGrid;

void drawInFreshDrawings(benchmark::State& state, CAxisXML& definition)
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    long long entities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        state.ResumeTiming();

        CQVAxis drawer(&definition);
        AcDbObjectIdArray ids;
        if (drawer.DrawGrid(ids, 1) != 1)
            state.SkipWithError("the grid was not drawn");
        entities += ids.length();

        state.PauseTiming();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = benchmark::Counter(static_cast<double>(entities) / state.iterations());
    state.counters["entities_per_second"] =
        benchmark::Counter(static_cast<double>(entities), benchmark::Counter::kIsRate);
}

void BM_DrawStraightGrid100x100(benchmark::State& state)
{
    CAxisXML_Line grid = straightGrid();
    drawInFreshDrawings(state, grid);
}
BENCHMARK(BM_DrawStraightGrid100x100)->Unit(benchmark::kMillisecond);

void BM_DrawArcGrid36x20(benchmark::State& state)
{
    CAxisXML_Arc grid = arcGrid();
    drawInFreshDrawings(state, grid);
}
BENCHMARK(BM_DrawArcGrid36x20)->Unit(benchmark::kMillisecond);

void BM_DrawStraightOneSide(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    CAxisXML_Line grid = largegrids::straightGrid(lines, false);
    drawInFreshDrawings(state, grid);
    largegrids::countLines(state, lines);
}
BENCHMARK(BM_DrawStraightOneSide)->Apply(largegrids::straightSizes);

void BM_DrawStraightFourSides(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    CAxisXML_Line grid = largegrids::straightGrid(lines, true);
    drawInFreshDrawings(state, grid);
    largegrids::countLines(state, 2LL * lines);
}
BENCHMARK(BM_DrawStraightFourSides)->Apply(largegrids::straightSizes);

void BM_DrawArc(benchmark::State& state)
{
    const int angles = static_cast<int>(state.range(0));
    const int depths = static_cast<int>(state.range(1));
    CAxisXML_Arc grid = largegrids::arcGrid(angles, depths);
    drawInFreshDrawings(state, grid);
    largegrids::countLines(state, angles + depths + 2LL);
}
BENCHMARK(BM_DrawArc)->Apply(largegrids::arcSizes);

} // namespace
