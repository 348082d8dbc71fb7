#include "shell/AuxiliaryGridSearch.h"

#include "shell/CompLogicAxis.h"

#include "drawing/QVEntBase.h"
#include "query/AxisExport.h"

#include "arxbase/QvAcDbOpenAction.h"

#include "arx/db/AcDbEntity.h"

#include <utility>

namespace {

const wchar_t* const kAxisLayer = L"QV_轴网";

bool isOnAxisLayer(AcDbObjectId id)
{
    CQvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForRead, false, L"CompLogicAxis", __LINE__) != Acad::eOk)
        return false;
    return entity->layer().CompareNoCase(kAxisLayer) == 0;
}

} // namespace

int CAuxiliaryGridSearch::FindGrid(AcDbObjectId id, CString& gridId)
{
    AcDbExtents objectBox;
    CCompLogicAxis::GetEntityExtents(id, objectBox);
    Start();
    for (std::size_t i = 0; i < m_grids.size() || ReadNextGrid(); ++i) {
        const Grid& grid = m_grids[i];
        if (grid.hasBox && CCompLogicAxis::ExtentsHoldCorner(grid.box, objectBox) == 1) {
            gridId = grid.name;
            return 1;
        }
    }
    if (m_grids.empty())
        return 0;
    gridId = m_grids.front().name;
    return 1;
}

void CAuxiliaryGridSearch::BeforeRetag(AcDbObjectId id)
{
    if (!m_started)
        return;
    if (isOnAxisLayer(id)) {
        m_started = false;
        m_lines.removeAll();
        m_linePlace.clear();
        RewindTo(0);
        return;
    }
    const auto place = m_linePlace.find(id);
    if (place != m_linePlace.end() && place->second < m_next)
        RewindTo(place->second);
}

void CAuxiliaryGridSearch::Start()
{
    if (m_started)
        return;
    m_started = true;
    CAxisExport().GetAllAxisLine(m_lines);
    for (int i = 0; i < m_lines.length(); ++i)
        m_linePlace.emplace(m_lines[i], static_cast<std::size_t>(i));
}

void CAuxiliaryGridSearch::RewindTo(std::size_t line)
{
    while (!m_grids.empty() && m_grids.back().line >= line)
        m_grids.pop_back();
    m_next = line;
    m_covered.clear();
    for (const Grid& grid : m_grids)
        m_covered.insert(grid.members.begin(), grid.members.end());
}

bool CAuxiliaryGridSearch::ReadNextGrid()
{
    while (m_next < static_cast<std::size_t>(m_lines.length())) {
        const std::size_t place = m_next++;
        const AcDbObjectId line = m_lines[static_cast<int>(place)];
        if (m_covered.count(line) != 0)
            continue;
        CQVEntBase reader;
        if (reader.ReadXData(line) == 0)
            continue;
        Grid grid;
        grid.name = reader.GetAppName();
        grid.line = place;
        m_logic.CollectGridEntitiesOnLayer(grid.name, kAxisLayer, grid.members);
        m_covered.insert(grid.members.begin(), grid.members.end());
        grid.hasBox = CCompLogicAxis::GetIdsExtents(grid.members, grid.box) == 1;
        m_grids.push_back(std::move(grid));
        return true;
    }
    return false;
}
