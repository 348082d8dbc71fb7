// Analyse of a 100 x 100 straight grid with all four sides and of a 36 x 20 arc grid,
// and of grids of growing size up to the cap, timed per axis line.

#include "LargeGrids.h"
#include "grid/AxisNum.h"
#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Row {
    CString spacing;
    int count;
    CString first;
    CString last;
};

CString pageText(const std::vector<Row>& rows, const wchar_t* spacingColumn)
{
    CDataSet_Axis page;
    page.InitFieldStr();
    for (const Row& r : rows) {
        const int row = page.InsertRow(0);
        CString num;
        num.Format(L"%d", r.count);
        page.SetAsString(spacingColumn, row, r.spacing);
        page.SetAsString(L"num", row, num);
        page.SetAsString(L"qsaxis", row, r.first);
        page.SetAsString(L"zzaxis", row, r.last);
    }
    CString text;
    page.SaveDataSetXMLBuf(text);
    return text;
}

// count equal spacings from first, cut into rows of rowLength.
std::vector<Row> side(const CString& spacing, int count, const CString& first, int rowLength)
{
    const CAxisNum axisNum;
    std::vector<Row> rows;
    CString number = first;
    for (int done = 0; done < count; done += rowLength) {
        Row row{spacing, rowLength, number, number};
        for (int i = 0; i < rowLength; ++i)
            row.last = axisNum.StepNumber(row.last, 1);
        number = row.last;
        rows.push_back(row);
    }
    return rows;
}

CAxisXML_Line straightGrid()
{
    CAxisXML_Line grid;
    grid.SetAutoZH(6);
    // Opposite sides cut the same axes differently, so both merges do work.
    grid.SetSKJXML(pageText(side(L"3000", 100, L"1", 100), L"axisjj"));
    grid.SetXKJXML(pageText(side(L"3000", 100, L"1", 10), L"axisjj"));
    grid.SetZJSXML(pageText(side(L"2400", 100, L"A", 100), L"axisjj"));
    grid.SetYJSXML(pageText(side(L"2400", 100, L"A", 20), L"axisjj"));
    return grid;
}

CAxisXML_Arc arcGrid()
{
    CAxisXML_Arc grid;
    grid.SetAutoZH(6);
    grid.SetMinRadius(3000.0f);
    grid.SetYXJXML(pageText(side(L"10", 36, L"1", 6), L"angle"));
    grid.SetRadiusJSXML(pageText(side(L"1500", 20, L"A", 5), L"radiusjs"));
    return grid;
}

template <class Generator, class Definition>
void AnalyseGrid(benchmark::State& state, const Definition& grid)
{
    for (auto _ : state) {
        Generator generator(grid);
        generator.SetLineLayer(L"QV_轴网");
        generator.Analyse();
        benchmark::DoNotOptimize(generator.GetAxisLines().GetSize());
    }
}

void BM_AnalyseStraight100x100(benchmark::State& state) { AnalyseGrid<CGeAxis_Line>(state, straightGrid()); }
BENCHMARK(BM_AnalyseStraight100x100)->Unit(benchmark::kMillisecond);

void BM_AnalyseArc36x20(benchmark::State& state) { AnalyseGrid<CGeAxis_Arc>(state, arcGrid()); }
BENCHMARK(BM_AnalyseArc36x20)->Unit(benchmark::kMillisecond);

template <class Generator, class Definition>
void AnalysePerLine(benchmark::State& state, const Definition& grid)
{
    long long lines = 0;
    for (auto _ : state) {
        Generator generator(grid);
        generator.SetLineLayer(L"QV_轴网");
        generator.Analyse();
        lines = generator.GetAxisLines().GetSize() + generator.GetArcs().GetSize();
        benchmark::DoNotOptimize(lines);
    }
    largegrids::countLines(state, lines);
}

void BM_AnalyseStraightOneSide(benchmark::State& state)
{
    AnalysePerLine<CGeAxis_Line>(state, largegrids::straightGrid(static_cast<int>(state.range(0)), false));
}
BENCHMARK(BM_AnalyseStraightOneSide)->Apply(largegrids::straightSizes);

void BM_AnalyseStraightFourSides(benchmark::State& state)
{
    AnalysePerLine<CGeAxis_Line>(state, largegrids::straightGrid(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_AnalyseStraightFourSides)->Apply(largegrids::straightSizes);

void BM_AnalyseArc(benchmark::State& state)
{
    const CAxisXML_Arc grid = largegrids::arcGrid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    AnalysePerLine<CGeAxis_Arc>(state, grid);
}
BENCHMARK(BM_AnalyseArc)->Apply(largegrids::arcSizes);

} // namespace
