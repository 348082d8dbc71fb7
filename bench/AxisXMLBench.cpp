// Reading and writing grid definitions, and the page walks callers make.

#include "grid/AxisXMLFile.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"

#include <benchmark/benchmark.h>

namespace {

CString example(const wchar_t* name)
{
    CString text;
    CAxisXMLFile::Read(CString::FromUtf8(QV_EXAMPLES_DIR) + L"/" + name, text);
    return text;
}

void LoadStraight(benchmark::State& state)
{
    const CString text = example(L"straight.axis");
    for (auto _ : state) {
        CAxisXML_Line grid;
        grid.LoadFromXML(text);
        benchmark::DoNotOptimize(grid.GetGridRowCount(CAxisXML::PAGE_XKJ));
    }
}
BENCHMARK(LoadStraight);

void SaveStraight(benchmark::State& state)
{
    CAxisXML_Line grid;
    grid.LoadFromXML(example(L"straight.axis"));
    for (auto _ : state) {
        CString text;
        grid.SaveToXML(text);
        benchmark::DoNotOptimize(text.GetLength());
    }
}
BENCHMARK(SaveStraight);

// The arc row count reloads its page on every call.
void ArcTotals(benchmark::State& state)
{
    CAxisXML_Arc grid;
    grid.LoadFromXML(example(L"arc.axis"));
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.GetMaxLengthOfYXJ() + grid.GetMaxLengthOfJS());
}
BENCHMARK(ArcTotals);

} // namespace
