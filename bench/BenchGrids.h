#pragma once
// The grids the benchmarks draw: an n x n straight grid with its four
// dimension chains and a 36 x 20 arc grid with both of its chains.

#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"
#include "grid/DataSet_Axis.h"

namespace benchgrids {

inline CString pageText(const wchar_t* spacingColumn, const wchar_t* spacing, int count, const CString& first,
                        const CString& last)
{
    CDataSet_Axis page;
    page.InitFieldStr();
    const int row = page.InsertRow(0);
    CString num;
    num.Format(L"%d", count);
    page.SetAsString(L"xh", row, L"1");
    page.SetAsString(spacingColumn, row, spacing);
    page.SetAsString(L"num", row, num);
    page.SetAsString(L"qsaxis", row, first);
    page.SetAsString(L"zzaxis", row, last);
    CString text;
    page.SaveDataSetXMLBuf(text);
    return text;
}

// n + 1 bay lines numbered 1 to n + 1 and n + 1 depth lines numbered from 1001.
inline CAxisXML_Line straightGrid(int n = 100)
{
    CAxisXML_Line grid;
    grid.SetAxisAngle(90.0f);
    grid.SetAutoZH(6);
    CString last;
    last.Format(L"%d", n + 1);
    CString lastDepth;
    lastDepth.Format(L"%d", 1001 + n);
    const CString bays = pageText(L"axisjj", L"3000", n, L"1", last);
    const CString depths = pageText(L"axisjj", L"3000", n, L"1001", lastDepth);
    grid.SetXKJXML(bays);
    grid.SetSKJXML(bays);
    grid.SetZJSXML(depths);
    grid.SetYJSXML(depths);
    grid.SetXKJShow(1);
    grid.SetSKJShow(1);
    grid.SetZJSShow(1);
    grid.SetYJSShow(1);
    return grid;
}

// 37 radial lines 10 degrees apart and 21 arcs 1500 apart from radius 5000.
inline CAxisXML_Arc arcGrid()
{
    CAxisXML_Arc grid;
    grid.SetMinRadius(5000.0f);
    grid.SetAutoZH(6);
    grid.SetYXJXML(pageText(L"angle", L"10", 36, L"1", L"37"));
    grid.SetRadiusJSXML(pageText(L"radiusjs", L"1500", 20, L"1001", L"1021"));
    grid.SetYXJShow(1);
    grid.SetRadiusJSShow(1);
    return grid;
}

} // namespace benchgrids
