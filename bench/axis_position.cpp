// Position texts of 10,000 components (points, lines and areas; inside
// cells, on lines and outside every grid) on one 100 x 100 straight grid,
// on 50 grids of 5 x 5 and on single grids of 10, 30 and 100 bays a side;
// the cache rebuild of the same drawings; and a baseline that finds the
// nearest axis lines of each component in a Boost.Geometry rtree. The
// position benchmarks report their time per component against the
// baseline's (baseline_ratio) and how it grows with the grid.

#include "BenchGrids.h"

#include "drawing/QVAxis.h"
#include "query/AxisPosition.h"

#include "kernel/GeLineOpr.h"
#include "kernel/WQPubFun.h"
#include "project/WQComponentManager.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/doc/AcApDocManager.h"
#include "arxbase/GUtilDb.h"
#include "hooks/CommandLine.h"
#include "project/ProjectDatabase.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <chrono>
#include <random>

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using BSegment = bg::model::segment<BPoint>;
using Entry = std::pair<BSegment, int>;

const int kComponents = 10000;

struct Scene {
    AcDbObjectIdArray components;
    std::vector<BBox> boxes;
    std::vector<Entry> segments;
    double baselineSeconds = 0.0; // per component
};

AcDbObjectId addComponent(Scene& scene, AcDbEntity* entity, int type, int comId, const BBox& box)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    CGUtilDb::append(db, entity, id);
    entity->close();
    WQPubFun::SetComIdOfObj(id, comId);
    CWQComponentManager::Instance()->SetComType(comId, type);
    scene.components.append(id);
    scene.boxes.push_back(box);
    return id;
}

// A third each of areas inside cells, points on bay lines and line
// components along depth lines; one in ten lies outside every grid.
void addComponents(Scene& scene, double cells, double spacing, const std::vector<AcGePoint3d>& origins)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, static_cast<int>(cells) - 1);
    std::uniform_int_distribution<int> grid(0, static_cast<int>(origins.size()) - 1);
    for (int i = 0; i < kComponents; ++i) {
        const AcGePoint3d o = origins[static_cast<std::size_t>(grid(random))];
        double x = o.x + cell(random) * spacing;
        double y = o.y + cell(random) * spacing;
        if (i % 10 == 9)
            x -= 1.0e6;
        const int comId = i + 1;
        switch (i % 3) {
        case 0: {
            auto* outline = new AcDbPolyline();
            const double a = x + spacing * 0.3;
            const double b = y + spacing * 0.3;
            for (const AcGePoint2d& v :
                 {AcGePoint2d(a, b + 500), AcGePoint2d(a, b), AcGePoint2d(a + 500, b), AcGePoint2d(a + 500, b + 500)})
                outline->addVertexAt(outline->numVerts(), v);
            outline->setClosed(true);
            addComponent(scene, outline, 507, comId, BBox(BPoint(a, b), BPoint(a + 500, b + 500)));
            break;
        }
        case 1: {
            auto* outline = new AcDbPolyline();
            for (const AcGePoint2d& v : {AcGePoint2d(x - 200, y + 1200), AcGePoint2d(x - 200, y + 800),
                                         AcGePoint2d(x + 200, y + 800), AcGePoint2d(x + 200, y + 1200)})
                outline->addVertexAt(outline->numVerts(), v);
            outline->setClosed(true);
            addComponent(scene, outline, 250, comId, BBox(BPoint(x - 200, y + 800), BPoint(x + 200, y + 1200)));
            break;
        }
        default:
            addComponent(scene, new AcDbLine(AcGePoint3d(x + 500, y, 0), AcGePoint3d(x + 2500, y, 0)), 502, comId,
                         BBox(BPoint(x + 500, y - 100), BPoint(x + 2500, y + 100)));
            break;
        }
    }
}

void indexAxisLines(Scene& scene, const AcDbObjectIdArray& lines)
{
    for (int i = 0; i < lines.length(); ++i) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(lines[i]);
        if (border.IsNull())
            continue;
        const AcGePoint3d s = border.GetPointBegin();
        const AcGePoint3d e = border.GetPointEnd();
        scene.segments.emplace_back(BSegment(BPoint(s.x, s.y), BPoint(e.x, e.y)), i);
    }
}

// The baseline: the four nearest axis lines of every component.
double baselineSeconds(const Scene& scene)
{
    const auto start = std::chrono::steady_clock::now();
    bgi::rtree<Entry, bgi::rstar<16>> tree(scene.segments.begin(), scene.segments.end());
    long long found = 0;
    for (const BBox& box : scene.boxes) {
        std::vector<Entry> nearest;
        tree.query(bgi::nearest(box, 4), std::back_inserter(nearest));
        found += static_cast<long long>(nearest.size());
    }
    benchmark::DoNotOptimize(found);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(scene.boxes.size());
}

AcDbObjectIdArray axisLines()
{
    AcDbObjectIdArray ids;
    CQVAxis().CollectGridEntities(ids);
    return ids;
}

void newDrawing()
{
    CommandLine::SetEcho(false);
    CProjectDatabase::OpenInMemory();
    acDocManager->closeAllDocuments();
    acDocManager->appContextNewDocument(nullptr);
    WQPubFun::ClearComIds();
    CWQComponentManager::Instance()->Clear();
}

// A fresh drawing of one n x n grid with the components spread over it.
void drawSquareGrid(Scene& scene, int bays)
{
    newDrawing();
    CAxisXML_Line grid = benchgrids::straightGrid(bays);
    CQVAxis drawer(&grid);
    AcDbObjectIdArray drawn;
    drawer.DrawGrid(drawn, 1);
    addComponents(scene, bays, 3000, {AcGePoint3d(0, 0, 0)});
    indexAxisLines(scene, axisLines());
    scene.baselineSeconds = baselineSeconds(scene);
}

Scene& oneLargeGrid()
{
    static Scene scene;
    if (scene.components.isEmpty())
        drawSquareGrid(scene, 100);
    return scene;
}

Scene& fiftyGrids()
{
    static Scene scene;
    if (!scene.components.isEmpty())
        return scene;
    newDrawing();
    std::vector<AcGePoint3d> origins;
    for (int i = 0; i < 50; ++i) {
        const AcGePoint3d at((i % 10) * 40000.0, (i / 10) * 40000.0, 0);
        CAxisXML_Line grid = benchgrids::straightGrid(5);
        CQVAxis drawer(&grid);
        drawer.SetInsertPoint(at);
        AcDbObjectIdArray drawn;
        drawer.DrawGrid(drawn, 0);
        origins.push_back(at);
    }
    addComponents(scene, 5, 3000, origins);
    indexAxisLines(scene, axisLines());
    scene.baselineSeconds = baselineSeconds(scene);
    return scene;
}

// Seconds per component of the positions of every component of the scene.
double secondsPerPosition(const Scene& scene, long long& answered)
{
    const auto start = std::chrono::steady_clock::now();
    for (const AcDbObjectId& id : scene.components) {
        CAxisPosition::PosInfo info;
        answered += CAxisPosition::Instance()->GetGJAxisPos(id, info).IsEmpty() ? 0 : 1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / scene.components.length();
}

// Target: baseline_ratio within target_baseline_ratio (5).
void positions(benchmark::State& state, Scene& scene)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    CAxisPosition::Instance()->RegetAllAxis(db);
    long long answered = 0;
    double seconds = 0.0;
    for (auto _ : state)
        seconds += secondsPerPosition(scene, answered);
    const double perComponent = seconds / static_cast<double>(state.iterations());
    state.counters["answered"] = static_cast<double>(answered) / static_cast<double>(state.iterations());
    state.counters["components_per_second"] = 1.0 / perComponent;
    state.counters["us_per_component"] = 1e6 * perComponent;
    state.counters["baseline_ratio"] = perComponent / scene.baselineSeconds;
    state.counters["target_baseline_ratio"] = 5;
    state.counters["axis_lines"] = static_cast<double>(scene.segments.size());
    state.SetComplexityN(static_cast<benchmark::IterationCount>(scene.segments.size()));
    CAxisPosition::Release();
}

void rebuilds(benchmark::State& state)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    for (auto _ : state)
        CAxisPosition::Instance()->RegetAllAxis(db);
    CAxisPosition::Release();
}

void BM_PositionsOnOneLargeGrid(benchmark::State& state) { positions(state, oneLargeGrid()); }
BENCHMARK(BM_PositionsOnOneLargeGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RebuildOneLargeGrid(benchmark::State& state)
{
    oneLargeGrid();
    rebuilds(state);
}
BENCHMARK(BM_RebuildOneLargeGrid)->Unit(benchmark::kMillisecond);

void BM_PositionsOnFiftyGrids(benchmark::State& state) { positions(state, fiftyGrids()); }
BENCHMARK(BM_PositionsOnFiftyGrids)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RebuildFiftyGrids(benchmark::State& state)
{
    fiftyGrids();
    rebuilds(state);
}
BENCHMARK(BM_RebuildFiftyGrids)->Unit(benchmark::kMillisecond);

// After the benchmarks of the kept scenes: these make drawings of their own.

// One n x n grid of growing n: the cost per component as the lines grow.
void BM_PositionsOnSquareGrid(benchmark::State& state)
{
    Scene scene;
    drawSquareGrid(scene, static_cast<int>(state.range(0)));
    positions(state, scene);
}
BENCHMARK(BM_PositionsOnSquareGrid)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Complexity()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Target: the cost per component on the 100 x 100 grid within
// target_growth (1.5) of that on the 10 x 10 grid, in one run.
void BM_PositionCostGrowth(benchmark::State& state)
{
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        long long answered = 0;
        Scene smallScene;
        drawSquareGrid(smallScene, 10);
        CAxisPosition::Instance()->RegetAllAxis(acdbHostApplicationServices()->workingDatabase());
        small = secondsPerPosition(smallScene, answered);
        CAxisPosition::Release();
        Scene largeScene;
        drawSquareGrid(largeScene, 100);
        CAxisPosition::Instance()->RegetAllAxis(acdbHostApplicationServices()->workingDatabase());
        large = secondsPerPosition(largeScene, answered);
        CAxisPosition::Release();
    }
    state.counters["us_per_component_10"] = 1e6 * small;
    state.counters["us_per_component_100"] = 1e6 * large;
    state.counters["growth"] = large / small;
    state.counters["target_growth"] = 1.5;
}
BENCHMARK(BM_PositionCostGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
