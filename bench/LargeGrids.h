#pragma once
// Grid definitions of any size for the benchmarks: straight grids of n lines
// a side and arc grids of n angles by m radial depths, each page one row.

#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"
#include "grid/DataSet_Axis.h"

#include <benchmark/benchmark.h>

namespace largegrids {

// One row of count spacings, numbered from first to first + count.
inline CString pageText(const wchar_t* spacingColumn, const CString& spacing, int count, int first)
{
    CDataSet_Axis page;
    page.InitFieldStr();
    const int row = page.InsertRow(0);
    CString num;
    num.Format(L"%d", count);
    CString firstNumber;
    firstNumber.Format(L"%d", first);
    CString lastNumber;
    lastNumber.Format(L"%d", first + count);
    page.SetAsString(L"xh", row, L"1");
    page.SetAsString(spacingColumn, row, spacing);
    page.SetAsString(L"num", row, num);
    page.SetAsString(L"qsaxis", row, firstNumber);
    page.SetAsString(L"zzaxis", row, lastNumber);
    CString text;
    page.SaveDataSetXMLBuf(text);
    return text;
}

// n lines a side spacing apart: bays numbered from 1, depths from firstDepth.
// With one side only the upper bays are filled; every filled side is shown.
inline CAxisXML_Line straightGrid(int lines, bool fourSides, const CString& spacing = L"100", int firstDepth = 100001)
{
    CAxisXML_Line grid;
    grid.SetAxisAngle(90.0f);
    grid.SetAutoZH(6);
    const CString bays = pageText(L"axisjj", spacing, lines - 1, 1);
    grid.SetSKJXML(bays);
    grid.SetSKJShow(1);
    if (fourSides) {
        const CString depths = pageText(L"axisjj", spacing, lines - 1, firstDepth);
        grid.SetXKJXML(bays);
        grid.SetZJSXML(depths);
        grid.SetYJSXML(depths);
        grid.SetXKJShow(1);
        grid.SetZJSShow(1);
        grid.SetYJSShow(1);
    }
    return grid;
}

// angles radial lines angle degrees apart and depths + 1 arcs 1500 apart
// from radius 5000, numbered from 1 and from firstDepth, both pages shown.
inline CAxisXML_Arc arcGrid(const CString& angle, int angles, int depths, int firstDepth)
{
    CAxisXML_Arc grid;
    grid.SetMinRadius(5000.0f);
    grid.SetAutoZH(6);
    grid.SetYXJXML(pageText(L"angle", angle, angles, 1));
    grid.SetRadiusJSXML(pageText(L"radiusjs", L"1500", depths, firstDepth));
    grid.SetYXJShow(1);
    grid.SetRadiusJSShow(1);
    return grid;
}

// angles radial lines over 360 degrees and depths + 1 arcs, depths numbered
// from 100001.
inline CAxisXML_Arc arcGrid(int angles, int depths)
{
    CString angle;
    angle.Format(L"%.6f", 360.0 / angles);
    return arcGrid(angle, angles, depths, 100001);
}

// Lines a side of the straight benchmarks, up to the cap.
inline void straightSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
}

// Angles and radial depths of the arc benchmarks, up to the cap of both.
inline void arcSizes(benchmark::internal::Benchmark* b)
{
    b->Args({36, 20})->Args({360, 200})->Args({3600, 2000})->Args({9999, 9999});
    b->Complexity()->Unit(benchmark::kMillisecond);
}

// Seconds per line, and the line count as the complexity's n.
inline void countLines(benchmark::State& state, long long lines)
{
    state.SetComplexityN(lines);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["s_per_line"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace largegrids
