#pragma once
// The fixed (non-scrolling, read-only) columns at the left of the table.

class CGridFixed {
public:
    int GetCount() const { return m_count; }
    void SetCount(int count) { m_count = count < 0 ? 0 : count; }
    int GetFlat() const { return m_flat; }
    void SetFlat(int flat) { m_flat = flat != 0 ? 1 : 0; }
    int GetGridColor() const { return m_gridColor; }
    void SetGridColor(int gridColor) { m_gridColor = gridColor != 0 ? 1 : 0; }

private:
    int m_count = 0;
    int m_flat = 0;
    int m_gridColor = 0;
};
