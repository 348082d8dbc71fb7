// Saving and opening a 50,000-entity drawing as DXF (MB/s in bytes_per_second),
// and for comparison the same file read in the same run by dxflib's streaming
// reader (a floor: it builds no database) and by the independent reader
// (python3-ezdxf). The comparison with dxflib runs first in a fresh process
// and again after the other DXF benchmarks, and on a drawing of mixed
// entities that ezdxf writes at benchmark time (scripts/ezdxf_mixed_drawing.py).

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbText.h"
#include "arx/db/ResBuf.h"
#include "arx/dxf/DxfFile.h"

#include <benchmark/benchmark.h>

#ifdef QV_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kEntities = 50000;
const wchar_t* const kApp = L"0f8fad5b-d9cb-469f-a165-70867728950e";

void addLayerAndApp(AcDbDatabase* db)
{
    AcDbLayerTable* layers = nullptr;
    db->getLayerTable(layers, AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"QV_轴网");
    layers->add(layer);
    layer->close();
    layers->close();
    AcDbRegAppTable* apps = nullptr;
    db->getRegAppTable(apps, AcDb::kForWrite);
    auto* app = new AcDbRegAppTableRecord();
    app->setName(kApp);
    apps->add(app);
    app->close();
    apps->close();
}

// The i-th entity: mostly tagged lines, with arcs, texts and dimensions.
AcDbEntity* entityAt(int i)
{
    const double x = (i % 500) * 100.0;
    const double y = (i / 500) * 100.0;
    switch (i % 50) {
    case 0:
        return new AcDbAlignedDimension(AcGePoint3d(x, y, 0), AcGePoint3d(x + 90, y, 0), AcGePoint3d(x, y + 20, 0));
    case 1:
        return new AcDbText(AcGePoint3d(x, y, 0), L"轴 A-1", AcDbObjectId(), 25.0, 0.0);
    case 2:
    case 3:
        return new AcDbArc(AcGePoint3d(x, y, 0), 40.0, 0.0, 1.5);
    default:
        return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 90, y + 90, 0));
    }
}

std::unique_ptr<AcDbDatabase> makeDrawing()
{
    auto db = std::make_unique<AcDbDatabase>();
    addLayerAndApp(db.get());
    resbuf* tag = acutBuildList(1001, kApp, 1070, 1, 1000, L"APPTYPE_AXIS", 1000, L"AXIS_A001", 1003, L"QV_轴网", 0);
    AcDbBlockTableRecord* model = nullptr;
    acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kEntities; ++i) {
        AcDbEntity* entity = entityAt(i);
        entity->setDatabaseDefaults(db.get());
        entity->setLayer(L"QV_轴网");
        model->appendAcDbEntity(entity);
        entity->setXData(tag);
        entity->close();
    }
    model->close();
    acutRelRb(tag);
    return db;
}

std::string drawingText()
{
    static const std::string text = [] {
        std::string t;
        DxfFile::WriteText(makeDrawing().get(), t);
        return t;
    }();
    return text;
}

void BM_DxfOut(benchmark::State& state)
{
    const std::unique_ptr<AcDbDatabase> db = makeDrawing();
    std::size_t bytes = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string text;
        if (DxfFile::WriteText(db.get(), text) != Acad::eOk)
            state.SkipWithError("the drawing was not written");
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    // Megabytes of 10^6 bytes a second (bytes_per_second counts in 2^20).
    state.counters["MB_per_s"] = static_cast<double>(bytes) / 1e6 / (seconds / static_cast<double>(state.iterations()));
    state.counters["target_MB_per_s"] = 110;
}
#ifdef QV_HAVE_DXFLIB
void BM_DxfInAgainstDxflib(benchmark::State& state);
// Before any other benchmark of the run: the reader in a fresh process.
BENCHMARK(BM_DxfInAgainstDxflib)->Name("BM_DxfInAgainstDxflib/fresh")->Unit(benchmark::kMillisecond)->Iterations(5);
#endif
BENCHMARK(BM_DxfOut)->Unit(benchmark::kMillisecond);

void BM_DxfIn(benchmark::State& state)
{
    const std::string text = drawingText();
    for (auto _ : state) {
        AcDbDatabase db(false);
        if (DxfFile::ReadText(&db, text, L"bench.dxf") != Acad::eOk)
            state.SkipWithError("the drawing was not read");
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DxfIn)->Unit(benchmark::kMillisecond);

// Seconds of one read of the text by this reader, building the database
// (made before and destroyed after the timed part).
double ourSeconds(const std::string& text)
{
    AcDbDatabase db(false);
    const auto start = std::chrono::steady_clock::now();
    DxfFile::ReadText(&db, text, L"bench.dxf");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

#ifdef QV_HAVE_DXFLIB
// Counts what dxflib reports, so that its callbacks are not optimised away.
class CountingAdapter : public DL_CreationAdapter {
public:
    void addLine(const DL_LineData&) override { ++entities; }
    void addArc(const DL_ArcData&) override { ++entities; }
    void addText(const DL_TextData&) override { ++entities; }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { ++entities; }
    void addCircle(const DL_CircleData&) override { ++entities; }
    void addPoint(const DL_PointData&) override { ++entities; }
    void addPolyline(const DL_PolylineData&) override { ++entities; }
    void addEllipse(const DL_EllipseData&) override { ++entities; }
    void addInsert(const DL_InsertData&) override { ++entities; }
    void addXDataString(int, const std::string&) override { ++xdata; }
    long entities = 0;
    long xdata = 0;
};

// Our read against dxflib's of the same text in memory, timed alike per
// iteration; the ratio is dxflib's seconds over ours (above 1: we are faster).
void compareWithDxflib(benchmark::State& state, const std::string& text, long entities, double target)
{
    double ours = 0.0;
    double theirs = 0.0;
    for (auto _ : state) {
        ours += ourSeconds(text);
        const auto start = std::chrono::steady_clock::now();
        std::istringstream in(text);
        CountingAdapter adapter;
        DL_Dxf dxf;
        dxf.in(in, &adapter);
        theirs += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (adapter.entities < entities)
            state.SkipWithError("dxflib did not read every entity");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_s"] = ours / n;
    state.counters["dxflib_s"] = theirs / n;
    state.counters["dxflib_over_ours"] = theirs / ours;
    state.counters["target_dxflib_over_ours"] = target;
    state.counters["ours_MB_per_s"] = static_cast<double>(text.size()) / 1e6 / (ours / n);
}

void BM_DxfInAgainstDxflib(benchmark::State& state) { compareWithDxflib(state, drawingText(), kEntities, 1.4); }

// The drawing of mixed entities ezdxf writes, made once per run.
std::string ezdxfDrawingText()
{
    static const std::string text = [] {
        const std::string path = (std::filesystem::temp_directory_path() / "qv_bench_dxf_mixed.dxf").string();
        const std::string script = std::string(QV_EXAMPLES_DIR) + "/../scripts/ezdxf_mixed_drawing.py";
        const std::string command =
            "/usr/bin/python3 '" + script + "' '" + path + "' " + std::to_string(kEntities) + " 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            return std::string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        std::filesystem::remove(path);
        return all.str();
    }();
    return text;
}

void BM_DxfInAgainstDxflibOnEzdxfDrawing(benchmark::State& state)
{
    const std::string text = ezdxfDrawingText();
    if (text.empty()) {
        state.SkipWithError("ezdxf did not write the drawing");
        return;
    }
    compareWithDxflib(state, text, kEntities, 1.2);
}

BENCHMARK(BM_DxfInAgainstDxflib)
    ->Name("BM_DxfInAgainstDxflib/after_others")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_DxfInAgainstDxflibOnEzdxfDrawing)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

// Seconds of ezdxf.readfile on the file, as the reader's script measures
// them (without starting Python); negative when it did not run.
double ezdxfSeconds(const std::string& path)
{
    const std::string script = std::string(QV_EXAMPLES_DIR) + "/../tests/tools/ezdxf_report.py";
    const std::string command = "/usr/bin/python3 '" + script + "' --time '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1.0;
    std::string output;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        output.append(buf, n);
    pclose(pipe);
    const std::size_t at = output.find("\"seconds\": ");
    return at == std::string::npos ? -1.0 : std::stod(output.substr(at + 11));
}

// Our read, timed per iteration, with ezdxf's read of the same file once
// for the ratio (ezdxf's seconds over ours).
void BM_DxfInAgainstEzdxf(benchmark::State& state)
{
    const std::string text = drawingText();
    const std::string path = (std::filesystem::temp_directory_path() / "qv_bench_dxf_io.dxf").string();
    std::ofstream(path, std::ios::binary) << text;
    double ours = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AcDbDatabase db(false);
        DxfFile::ReadText(&db, text, L"bench.dxf");
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ours /= static_cast<double>(state.iterations());
    const double theirs = ezdxfSeconds(path);
    std::filesystem::remove(path);
    if (theirs < 0.0) {
        state.SkipWithError("ezdxf did not read the file");
        return;
    }
    state.counters["ezdxf_s"] = theirs;
    state.counters["ours_s"] = ours;
    state.counters["ezdxf_over_ours"] = theirs / ours;
}
BENCHMARK(BM_DxfInAgainstEzdxf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
