#pragma once
// The grids the benchmarks draw: an n x n straight grid with its four
// dimension chains and a 36 x 20 arc grid with both of its chains.

#include "LargeGrids.h"

namespace benchgrids {

// n + 1 bay lines 3000 apart numbered 1 to n + 1 and n + 1 depth lines
// numbered from 1001.
inline CAxisXML_Line straightGrid(int n = 100) { return largegrids::straightGrid(n + 1, true, L"3000", 1001); }

// 37 radial lines 10 degrees apart and 21 arcs 1500 apart from radius 5000.
inline CAxisXML_Arc arcGrid() { return largegrids::arcGrid(L"10", 36, 20, 1001); }

} // namespace benchgrids
