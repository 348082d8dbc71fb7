#pragma once
// A cell of the virtual table: column x, row y, both from 0.

struct CGridCell {
    int x = -1;
    int y = -1;

    CGridCell() = default;
    CGridCell(int column, int row) : x(column), y(row) {}
    bool operator==(const CGridCell& other) const { return x == other.x && y == other.y; }
};
