// Appending tagged lines to model space and selecting them by application.

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdSelection.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunDat.h"

#include <benchmark/benchmark.h>

namespace {

const wchar_t* const kApp = L"0f8fad5b-d9cb-469f-a165-70867728950e";

void appendTaggedLines(AcDbDatabase* db, int count)
{
    QvFun::dat::RegAppName(db, kApp);
    resbuf* tag = acutBuildList(1001, kApp, 1070, 1, 1000, L"APPTYPE_AXIS", 1000, L"AXIS_A001", 1003, L"0", 0);
    for (int i = 0; i < count; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1000, 0));
        line->setXData(tag);
        AcDbObjectId id;
        if (CGUtilDb::append(db, line, id) == 0) {
            delete line;
            continue;
        }
        line->close();
    }
    acutRelRb(tag);
}

void BM_AppendLinesWithXData(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto* db = new AcDbDatabase();
        appendTaggedLines(db, count);
        state.PauseTiming();
        delete db;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendLinesWithXData)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SelectByApplication(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    auto* db = new AcDbDatabase();
    acDocManager->addDocument(db, true, L"bench.dwg");
    appendTaggedLines(db, count);
    resbuf* filter = acutBuildList(1001, kApp, 0);
    for (auto _ : state) {
        ads_name ss;
        if (acedSSGet(L"X", nullptr, nullptr, filter, ss) != RTNORM) {
            state.SkipWithError("nothing selected");
            break;
        }
        Adesk::Int32 length = 0;
        acedSSLength(ss, &length);
        benchmark::DoNotOptimize(length);
        acedSSFree(ss);
    }
    acutRelRb(filter);
    acDocManager->closeAllDocuments();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SelectByApplication)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
