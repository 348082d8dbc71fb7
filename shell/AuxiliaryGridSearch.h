#pragma once
// The grid an object lies in, for a run of objects: the axis lines, each
// grid's members on "QV_轴网" and its extents are read once and kept while
// nothing can change them. The walk is the single object's: axis lines in
// selection order, a grid taken at its first line not already a member of
// a grid met before; the first grid whose box holds a corner of the
// object's box answers, else the first grid met.

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

#include <cstddef>
#include <map>
#include <set>
#include <vector>

class CCompLogicAxis;

class CAuxiliaryGridSearch {
public:
    explicit CAuxiliaryGridSearch(CCompLogicAxis& logic) : m_logic(logic) {}

    // 1 with the grid of the object; 0 when the drawing has no grid.
    int FindGrid(AcDbObjectId id, CString& gridId);
    // To be called before the object's tag is rewritten, as the walk reads
    // such tags: an object on "QV_轴网" can change any grid's members, so
    // all that was read is forgotten; an axis line elsewhere only changes
    // the walk from its own place on.
    void BeforeRetag(AcDbObjectId id);

private:
    struct Grid {
        CString name;
        std::size_t line = 0; // where the walk took it
        AcDbObjectIdArray members;
        AcDbExtents box;
        bool hasBox = false;
    };

    void Start();
    // Forgets the walk from the line at the position on.
    void RewindTo(std::size_t line);
    // Reads on to the next grid of the walk; false when the lines are done.
    bool ReadNextGrid();

    CCompLogicAxis& m_logic;
    bool m_started = false;
    AcDbObjectIdArray m_lines;
    std::map<AcDbObjectId, std::size_t> m_linePlace;
    std::size_t m_next = 0; // the next line the walk reads
    std::set<AcDbObjectId> m_covered;
    std::vector<Grid> m_grids;
};
