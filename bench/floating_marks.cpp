// One view change refitting the floating symbols of 1 to 200 grids of 40
// axis lines each (up to 8,000 symbols): the manager's refit alone, its
// targets at 200 and 8,000 symbols, and the whole window-message filter
// with its lock, refit and display update.

#include "BenchCounters.h"

#include "drawing/QVEntBase.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "marks/DocData.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"
#include "marks/QvDbAmManager.h"

#include "arxbase/GUtilDb.h"
#include "project/ProjectDatabase.h"

#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ui/AcadDwgView.h"
#include "arx/ui/AcadFrame.h"
#include "hooks/CommandLine.h"
#include "hooks/ViewState.h"
#include "hooks/WinMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLinesPerGrid = 40;

AcDbObjectId taggedLine(AcDbDatabase* db, const AcGePoint3d& a, const AcGePoint3d& b, const CString& number)
{
    auto* line = new AcDbLine(a, b);
    AcDbObjectId id;
    CGUtilDb::append(db, line, id);
    line->close();
    CQVEntBase tagger;
    tagger.SetXDataInfo(L"GridA", L"QV_轴网", L"AXIS_A001");
    tagger.SetAxisInfo(0x601, number, number);
    tagger.WriteXData(id);
    tagger.WriteAxisNum(id);
    return id;
}

// A fresh drawing with grids side by side along x, 20 upright and 20 level
// lines each, every line with its symbol. Answers the symbol count.
int drawGrids(int grids)
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    acDocManager->closeAllDocuments();
    acDocManager->appContextNewDocument(nullptr);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    CQVWatchWinMsg::DeleteInstance();
    AcArray<CQvDbActivityMark*> marks;
    for (int g = 0; g < grids; ++g) {
        const double x0 = g * 80000.0;
        for (int i = 0; i < kLinesPerGrid / 2; ++i) {
            CString number;
            number.Format(L"%d", i + 1);
            const AcDbObjectId upright =
                taggedLine(db, AcGePoint3d(x0 + i * 3000.0, -1000, 0), AcGePoint3d(x0 + i * 3000.0, 61000, 0), number);
            const AcDbObjectId level =
                taggedLine(db, AcGePoint3d(x0 - 1000, i * 3000.0, 0), AcGePoint3d(x0 + 61000, i * 3000.0, 0), number);
            marks.append(new CQvDbActivityMark(number, upright, 0));
            marks.append(new CQvDbActivityMark(number, level, 0));
        }
    }
    CQVWatchWinMsg::Instance()->AddAm2CurAmManager(marks);
    return marks.length();
}

// Processor seconds of one refit of the current manager: the median of
// five batches of refits alternating between two views, after one refit
// not counted.
double secondsPerRefit(int refitsPerBatch)
{
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    open.OpenObject(manager, CQVWatchWinMsg::Instance()->GetAmManagerId(), AcDb::kForWrite);
    const auto refit = [manager](int turn) {
        const double shift = (turn % 2) * 500.0;
        CDocData::Current().m_ptViewMin = AcGePoint3d(10000 + shift, 10000, 0);
        CDocData::Current().m_ptViewMax = AcGePoint3d(50000 + shift, 30000, 0);
        benchmark::DoNotOptimize(manager->RefreshByScreen());
    };
    refit(0);
    std::vector<double> batches;
    for (int batch = 0; batch < 5; ++batch) {
        const double start = benchcounters::threadCpuSeconds();
        for (int turn = 1; turn <= refitsPerBatch; ++turn)
            refit(turn);
        batches.push_back((benchcounters::threadCpuSeconds() - start) / refitsPerBatch);
    }
    std::sort(batches.begin(), batches.end());
    return batches[2];
}

void RefreshByScreen(benchmark::State& state)
{
    const int symbols = drawGrids(static_cast<int>(state.range(0)));
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    open.OpenObject(manager, CQVWatchWinMsg::Instance()->GetAmManagerId(), AcDb::kForWrite);
    int turn = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const double shift = (turn++ % 2) * 500.0;
        CDocData::Current().m_ptViewMin = AcGePoint3d(10000 + shift, 10000, 0);
        CDocData::Current().m_ptViewMax = AcGePoint3d(50000 + shift, 30000, 0);
        const double start = benchcounters::threadCpuSeconds();
        benchmark::DoNotOptimize(manager->RefreshByScreen());
        seconds += benchcounters::threadCpuSeconds() - start;
    }
    state.SetItemsProcessed(state.iterations() * symbols);
    state.SetComplexityN(symbols);
    state.counters["symbols"] = symbols;
    state.counters["us_per_symbol"] = benchmark::Counter(1e6 * seconds / symbols, benchmark::Counter::kAvgIterations);
    open.CloseAction();
    CQVWatchWinMsg::DeleteInstance();
    acDocManager->closeAllDocuments();
}

// The targets in one run: 8,000 symbols (200 grids) refit in refit_ms_8000
// of processor time, at most 4; the cost per symbol there over that at 200
// symbols (5 grids), per_symbol_ratio, at most 1.3.
void RefreshFlatness(benchmark::State& state)
{
    constexpr int kRefits = 40;
    double small = 0.0, large = 0.0;
    int smallCount = 0, largeCount = 0;
    for (auto _ : state) {
        smallCount = drawGrids(5);
        small = secondsPerRefit(kRefits);
        CQVWatchWinMsg::DeleteInstance();
        largeCount = drawGrids(200);
        large = secondsPerRefit(kRefits);
        CQVWatchWinMsg::DeleteInstance();
    }
    state.counters["refit_ms_8000"] = 1e3 * large;
    state.counters["target_refit_ms_8000"] = 4;
    state.counters["us_per_symbol_200"] = 1e6 * small / smallCount;
    state.counters["us_per_symbol_8000"] = 1e6 * large / largeCount;
    state.counters["per_symbol_ratio"] = (large / largeCount) / (small / smallCount);
    state.counters["target_per_symbol_ratio"] = 1.3;
    acDocManager->closeAllDocuments();
}

void WinHook(benchmark::State& state)
{
    const int symbols = drawGrids(static_cast<int>(state.range(0)));
    SetForegroundWindow(acedGetAcadFrame()->m_hWnd);
    acedGetAcadDwgView();
    ViewState::SetScreenSize(2000.0, 1000.0);
    int turn = 0;
    for (auto _ : state) {
        ViewState::Set(AcGePoint3d(30000 + (turn++ % 2) * 500.0, 20000, 0), 20000.0);
        WinMessages::Send(WM_MOUSEMOVE);
    }
    state.SetItemsProcessed(state.iterations() * symbols);
    ViewState::Reset();
    CQVWatchWinMsg::DeleteInstance();
    acDocManager->closeAllDocuments();
}

} // namespace

BENCHMARK(RefreshByScreen)->Arg(1)->Arg(5)->Arg(10)->Arg(50)->Arg(200)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshFlatness)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WinHook)->Arg(1)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
