#include "arx/db/detail/IdWalk.h"

IdWalk::IdWalk(AcDbObjectId container, ListOf listOf) : m_container(container), m_listOf(listOf) {}

int IdWalk::count() const
{
    const std::vector<AcDbObjectId>* ids = m_listOf(m_container);
    return ids != nullptr ? static_cast<int>(ids->size()) : 0;
}

AcDbObjectId IdWalk::at(int index) const { return (*m_listOf(m_container))[static_cast<std::size_t>(index)]; }

bool IdWalk::skippable(int index, bool skipDeleted) const
{
    const AcDbObjectId id = at(index);
    return !id.isValid() || (skipDeleted && id.isErased());
}

void IdWalk::settle(bool forward, bool skipDeleted)
{
    while (m_index >= 0 && m_index < count() && skippable(m_index, skipDeleted))
        m_index += forward ? 1 : -1;
}

void IdWalk::start(bool atBeginning, bool skipDeleted)
{
    m_index = atBeginning ? 0 : count() - 1;
    settle(atBeginning, skipDeleted);
}

bool IdWalk::done() const { return m_index < 0 || m_index >= count(); }

void IdWalk::step(bool forward, bool skipDeleted)
{
    if (done())
        return;
    m_index += forward ? 1 : -1;
    settle(forward, skipDeleted);
}

AcDbObjectId IdWalk::current() const { return done() ? AcDbObjectId() : at(m_index); }

bool IdWalk::seek(AcDbObjectId id)
{
    for (int i = 0; i < count(); ++i) {
        if (at(i) == id) {
            m_index = i;
            return true;
        }
    }
    return false;
}
