#include "arx/ed/AcEdInputContextReactor.h"

#include <algorithm>

void AcEdInputPointManager::addInputContextReactor(AcEdInputContextReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcEdInputPointManager::removeInputContextReactor(AcEdInputContextReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}
