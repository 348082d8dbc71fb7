#pragma once
// Record numbers by the points the records sit at, so that the records at a
// point (within a distance tolerance, as AcGePoint3d::isEqualTo compares)
// are found without walking all of them. Points are keyed by square cells of
// the tolerance in x and y; a search looks in every cell that a point within
// the tolerance can fall into, so it finds a superset of the matches and the
// caller confirms each candidate with its own comparison.

#include "arx/ge/AcGePoint3d.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CGePointIndex {
public:
    // The cell becomes the tolerance. A tolerance too small or too large to
    // key by (or not a number) keeps every point in one cell: a search then
    // visits every record, as a walk of the list does.
    explicit CGePointIndex(double tolerance = 0.0);

    double GetTolerance() const { return m_dTolerance; }
    int GetCount() const { return m_nCount; }

    // Forgets every point; the cell becomes the tolerance.
    void Reset(double tolerance);
    // Points with a coordinate that is not finite are equal to no point under
    // a usable tolerance, so they are counted but not kept.
    void Add(const AcGePoint3d& point, int record);

    // Calls accepts(record) for the candidates near point until one answers
    // true; true then, false when none did.
    template <class Accepts>
    bool AnyNear(const AcGePoint3d& point, Accepts accepts) const
    {
        CellKeys xs;
        CellKeys ys;
        if (!KeysNear(point, xs, ys))
            return false;
        if (xs.everyCell || ys.everyCell) {
            for (const Slot& slot : m_slots) {
                if (AnyInCell(slot.last, accepts))
                    return true;
            }
            return false;
        }
        for (int i = 0; i < xs.count; ++i) {
            for (int j = 0; j < ys.count; ++j) {
                if (AnyInCell(LastInCell(Cell{xs.keys[i], ys.keys[j]}), accepts))
                    return true;
            }
        }
        return false;
    }

private:
    struct Cell {
        long long x;
        long long y;
        bool operator==(const Cell& other) const { return x == other.x && y == other.y; }
    };
    // A cell of the open-addressed table; last -1 for a free slot.
    struct Slot {
        Cell cell;
        int last;
    };
    // The distinct keys along one axis that a value within the tolerance of
    // a given value can have; every cell when they are too many to list.
    struct CellKeys {
        static constexpr int kMax = 64;
        long long keys[kMax];
        int count = 0;
        bool everyCell = false;
    };

    template <class Accepts>
    bool AnyInCell(int record, Accepts& accepts) const
    {
        for (; record >= 0; record = m_next[record]) {
            if (accepts(record))
                return true;
        }
        return false;
    }
    bool KeysNear(const AcGePoint3d& point, CellKeys& xs, CellKeys& ys) const;
    void AxisKeysNear(double value, CellKeys& keys) const;
    bool FewValuesNear(double value, CellKeys& keys) const;
    long long KeyOf(double value) const;
    Cell CellOf(const AcGePoint3d& point) const;
    // The slot of the cell, or the free slot where it would go.
    std::size_t SlotOf(const Cell& cell) const;
    int LastInCell(const Cell& cell) const;
    void Grow();

    double m_dTolerance = 0.0;
    bool m_bOneCell = true;
    int m_nCount = 0;
    // The last record added to each cell (a table of a power-of-two size,
    // at most half full); each record links to the one added to its cell
    // before it, -1 ending the chain.
    std::vector<Slot> m_slots;
    std::size_t m_nCells = 0;
    std::vector<int> m_next;
};
