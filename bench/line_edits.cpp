// The line commands on the 100 x 100 straight grid, end to end through the
// command object: the picked line and the answers queued, the grid
// collected and its map built afresh, the chains re-laid. Each reports the
// share of its time spent collecting the grid (collect_share) and building
// its map (map_share); the rest is the re-lay and the edit frame.

#include "BenchGrids.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "query/AxisMap_Line.h"
#include "shell/CmdsAxisCommands.h"
#include "shell/CompLogicAxis.h"

#include "arx/db/AcDbLine.h"
#include "arx/doc/AcApDocManager.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Grid {
    CString name;
    AcDbObjectId line50;
};

Grid drawGrid()
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    acDocManager->closeAllDocuments();
    acDocManager->appContextNewDocument(nullptr);
    CAxisXML_Line definition = benchgrids::straightGrid(100);
    CQVAxis drawer(&definition);
    AcDbObjectIdArray ids;
    drawer.DrawGrid(ids, 1);
    Grid grid;
    for (const AcDbObjectId& id : ids) {
        CQVEntBase tag;
        tag.ReadAll(id);
        grid.name = tag.GetAppName();
        if (tag.kindFlags == 0x601 && tag.GetAxisNum() == L"50")
            grid.line50 = id;
    }
    return grid;
}

AcGePoint3d middleOf(AcDbObjectId id)
{
    AcDbLine* line = nullptr;
    AcGePoint3d mid;
    if (acdbOpenObject(line, id, AcDb::kForRead) == Acad::eOk) {
        mid = line->startPoint() + (line->endPoint() - line->startPoint()) / 2.0;
        line->close();
    }
    return mid;
}

// The shares of collecting the grid and building its map in an operation
// that took `seconds` on average.
void reportShares(benchmark::State& state, const Grid& grid, double seconds)
{
    const double collect = secondsOf([&] {
        AcDbObjectIdArray ids;
        CCompLogicAxis::Instance()->CollectGridEntities(grid.name, ids);
    });
    const double map = secondsOf([&] {
        CAxisMap_Line lines;
        lines.BuildByName(grid.name);
    });
    state.counters["collect_share"] = collect / seconds;
    state.counters["map_share"] = map / seconds;
}

void BM_AddAxisLine(benchmark::State& state)
{
    const Grid grid = drawGrid();
    double seconds = 0.0;
    int round = 0;
    for (auto _ : state) {
        CString number;
        number.Format(L"N%d", ++round);
        InputQueue::QueuePick(grid.line50, middleOf(grid.line50));
        InputQueue::QueueText(L"1500");
        InputQueue::QueueText(number);
        seconds += secondsOf([] { CCmdsAxisCommands::Instance()->AddAxisLine(); });
        // The grid as it was for the next round.
        state.PauseTiming();
        AcDbObjectIdArray all, carriers, added;
        CQVAxis().CollectGridEntities(all);
        CCompLogicAxis::Instance()->FilterByNumber(all, number, carriers);
        CCompLogicAxis::Instance()->FilterByFlags(carriers, L"&", 0x1, added);
        state.ResumeTiming();
        if (added.length() != 1) {
            state.SkipWithError("no line was added");
            break;
        }
        state.PauseTiming();
        CCompLogicAxis::Instance()->DeleteAxisLine(added[0]);
        state.ResumeTiming();
    }
    reportShares(state, grid, seconds / static_cast<double>(state.iterations()));
    CCmdsAxisCommands::Release();
    acDocManager->closeAllDocuments();
}
BENCHMARK(BM_AddAxisLine)->Unit(benchmark::kMillisecond);

void BM_MoveAxisLine(benchmark::State& state)
{
    const Grid grid = drawGrid();
    double seconds = 0.0;
    double offset = 100.0;
    for (auto _ : state) {
        InputQueue::QueuePick(grid.line50, middleOf(grid.line50));
        CString typed;
        typed.Format(L"%g", offset);
        InputQueue::QueueText(typed);
        seconds += secondsOf([] { CCmdsAxisCommands::Instance()->MoveAxisLine(); });
        offset = -offset; // there and back
    }
    reportShares(state, grid, seconds / static_cast<double>(state.iterations()));
    CCmdsAxisCommands::Release();
    acDocManager->closeAllDocuments();
}
BENCHMARK(BM_MoveAxisLine)->Unit(benchmark::kMillisecond);

void BM_ChangeAxisLineNum(benchmark::State& state)
{
    const Grid grid = drawGrid();
    double seconds = 0.0;
    bool renamed = false;
    for (auto _ : state) {
        InputQueue::QueuePick(grid.line50, middleOf(grid.line50));
        InputQueue::QueueText(renamed ? L"50" : L"X50");
        seconds += secondsOf([] { CCmdsAxisCommands::Instance()->ChangeAxisLineNum(); });
        renamed = !renamed;
    }
    reportShares(state, grid, seconds / static_cast<double>(state.iterations()));
    CCmdsAxisCommands::Release();
    acDocManager->closeAllDocuments();
}
BENCHMARK(BM_ChangeAxisLineNum)->Unit(benchmark::kMillisecond);

} // namespace
