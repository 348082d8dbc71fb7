#include "arx/ed/AcEditor.h"

#include "arx/ed/AcEdWinMsgFilter.h"
#include "arx/ed/WinMsgFilters.h"

#include <algorithm>

ACRX_NO_CONS_DEFINE_MEMBERS(AcEditor, AcRxObject)

AcEditor* acedEditorPtr()
{
    static AcEditor* const editor = new AcEditor(); // reachable until the program ends
    return editor;
}

void AcEditor::addReactor(AcEditorReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

std::vector<AcedFilterWinMsgFn>& WinMsgFilters::Installed()
{
    static std::vector<AcedFilterWinMsgFn> filters;
    return filters;
}

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter)
{
    std::vector<AcedFilterWinMsgFn>& filters = WinMsgFilters::Installed();
    if (filter == nullptr || std::find(filters.begin(), filters.end(), filter) != filters.end())
        return false;
    filters.push_back(filter);
    return true;
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter)
{
    std::vector<AcedFilterWinMsgFn>& filters = WinMsgFilters::Installed();
    const auto found = std::find(filters.begin(), filters.end(), filter);
    if (found == filters.end())
        return false;
    filters.erase(found);
    return true;
}
