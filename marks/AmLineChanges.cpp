#include "marks/AmLineChanges.h"

#include "arxbase/QvAcDbOpenAction.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbObject.h"

#include <map>
#include <memory>

namespace {

std::map<const AcDbDatabase*, std::unique_ptr<CAmLineChanges>>& watches()
{
    static std::map<const AcDbDatabase*, std::unique_ptr<CAmLineChanges>> all;
    return all;
}

std::uint64_t nextWatch()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

CAmLineChanges& CAmLineChanges::Of(AcDbDatabase* database)
{
    std::unique_ptr<CAmLineChanges>& watch = watches()[database];
    if (watch == nullptr)
        watch.reset(new CAmLineChanges(database));
    return *watch;
}

void CAmLineChanges::DetachAll() { watches().clear(); }

CAmLineChanges::CAmLineChanges(AcDbDatabase* database) : m_database(database), m_watch(nextWatch())
{
    if (m_database != nullptr)
        m_database->addReactor(this);
}

CAmLineChanges::~CAmLineChanges()
{
    if (m_database != nullptr)
        m_database->removeReactor(this);
}

CAmLineChanges::Stamp CAmLineChanges::Watch(AcDbObjectId line)
{
    const std::uint32_t& changes = m_changes.try_emplace(line.stub(), 0).first->second; // a node: it stays put
    return {m_watch, &changes, changes};
}

void CAmLineChanges::CountFor(const AcDbObjectId& id)
{
    const auto found = m_changes.find(id.stub());
    if (found != m_changes.end())
        ++found->second;
}

void CAmLineChanges::Count(const AcDbObject* object)
{
    if (object == nullptr || m_changes.empty())
        return;
    CountFor(object->objectId());
    const AcDbObjectId owner = object->ownerId();
    CountFor(owner);
    CQvAcDbOpenAction open;
    AcDbObject* opened = nullptr;
    if (owner.isNull() ||
        open.OpenObject(opened, owner, AcDb::kForRead, false, L".\\AmLineChanges", __LINE__) != Acad::eOk)
        return; // an owner open for write is counted when it closes
    const AcDbObjectId ownersOwner = opened->ownerId();
    open.CloseAction();
    CountFor(ownersOwner);
}

void CAmLineChanges::objectAppended(const AcDbDatabase*, const AcDbObject* object) { Count(object); }

void CAmLineChanges::objectModified(const AcDbDatabase*, const AcDbObject* object) { Count(object); }

void CAmLineChanges::objectErased(const AcDbDatabase*, const AcDbObject* object, bool) { Count(object); }

void CAmLineChanges::goodbye(const AcDbDatabase* database)
{
    m_database = nullptr; // the database is going: nothing to detach from
    watches().erase(database);
}
