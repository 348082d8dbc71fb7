// The whole-grid commands' work on a 100 x 100 grid drawn with its bubbles
// and dimensions (2,222 entities): MOVEAXIS's collection, highlight
// and drag, DELAXIS's collection and erase; and the auxiliary-line
// conversion of 100 objects in a drawing of 20 grids. Each collection
// selects "X" over the drawing and reads every tag.

#include "BenchCounters.h"
#include "BenchGrids.h"

#include "drawing/QVAxis.h"
#include "shell/CompLogicAxis.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/doc/AcApDocManager.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunEnt.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void newDrawing()
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    acDocManager->closeAllDocuments();
    acDocManager->appContextNewDocument(nullptr);
    InputQueue::Clear();
}

AcDbObjectIdArray drawAt(CAxisXML& definition, const AcGePoint3d& at)
{
    CQVAxis drawer(&definition);
    drawer.SetInsertPoint(at);
    AcDbObjectIdArray ids;
    drawer.DrawGrid(ids, 1);
    return ids;
}

void BM_MoveGrid(benchmark::State& state)
{
    newDrawing();
    CAxisXML_Line definition = benchgrids::straightGrid(100);
    const AcDbObjectIdArray grid = drawAt(definition, AcGePoint3d());
    double offset = 1000.0;
    for (auto _ : state) {
        InputQueue::QueuePoint(AcGePoint3d(offset, 0, 0));
        if (CCompLogicAxis::Instance()->MoveGrid(grid.first(), AcGePoint3d()) != RTNORM)
            state.SkipWithError("the drag was not placed");
        offset = -offset;
    }
    state.counters["entities"] = grid.length();
    acDocManager->closeAllDocuments();
}

void BM_DeleteGrid(benchmark::State& state)
{
    newDrawing();
    CAxisXML_Line definition = benchgrids::straightGrid(100);
    const AcDbObjectIdArray grid = drawAt(definition, AcGePoint3d());
    for (auto _ : state) {
        CCompLogicAxis::Instance()->DeleteGrid(grid.first());
        state.PauseTiming();
        for (const AcDbObjectId& id : grid)
            QvFun::ent::Erase(id, false);
        state.ResumeTiming();
    }
    state.counters["entities"] = grid.length();
    acDocManager->closeAllDocuments();
}

AcDbObjectIdArray shortLines(int count)
{
    AcDbObjectIdArray objects;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    for (int i = 0; i < count; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i * 8000.0 + 100, 100, 0), AcGePoint3d(i * 8000.0 + 600, 100, 0));
        AcDbObjectId id;
        CGUtilDb::append(db, line, id);
        line->close();
        objects.append(id);
    }
    return objects;
}

// 20 grids of 10 x 10 bays in a row, 100 short lines spread over them, new
// ones for each conversion. Target: call_ms under 100 (processor time).
void BM_MakeAuxiliaryAxisLines(benchmark::State& state)
{
    newDrawing();
    CAxisXML_Line definition = benchgrids::straightGrid(10);
    for (int i = 0; i < 20; ++i)
        drawAt(definition, AcGePoint3d(i * 40000.0, 0, 0));
    constexpr int kObjects = 100;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const AcDbObjectIdArray objects = shortLines(kObjects);
        state.ResumeTiming();
        const double start = benchcounters::threadCpuSeconds();
        CCompLogicAxis::Instance()->MakeAuxiliaryAxisLines(objects);
        seconds += benchcounters::threadCpuSeconds() - start;
        state.PauseTiming();
        QvFun::ent::Erase(objects);
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
    state.counters["call_ms"] = benchmark::Counter(1e3 * seconds, benchmark::Counter::kAvgIterations);
    state.counters["target_ms"] = 100;
    acDocManager->closeAllDocuments();
}

} // namespace

BENCHMARK(BM_MoveGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeAuxiliaryAxisLines)->Unit(benchmark::kMillisecond);
