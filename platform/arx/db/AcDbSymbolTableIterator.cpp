#include "arx/db/AcDbSymbolTableIterator.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"

namespace {

const AcDbSymbolTable* tableAt(AcDbObjectId id)
{
    return id.isValid() ? AcDbSymbolTable::cast(id.database()->objectAt(id)) : nullptr;
}

} // namespace

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted)
    : m_tableId(table != nullptr ? table->objectId() : AcDbObjectId())
{
    start(atBeginning, skipDeleted);
}

int AcDbSymbolTableIterator::count() const
{
    const AcDbSymbolTable* table = tableAt(m_tableId);
    return table != nullptr ? static_cast<int>(table->recordIds().size()) : 0;
}

bool AcDbSymbolTableIterator::skippable(int index, bool skipDeleted) const
{
    const AcDbObjectId id = tableAt(m_tableId)->recordIds()[static_cast<std::size_t>(index)];
    return !id.isValid() || (skipDeleted && id.isErased());
}

void AcDbSymbolTableIterator::settle(bool forward, bool skipDeleted)
{
    while (m_index >= 0 && m_index < count() && skippable(m_index, skipDeleted))
        m_index += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    m_index = atBeginning ? 0 : count() - 1;
    settle(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const { return m_index < 0 || m_index >= count(); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    if (done())
        return;
    m_index += forward ? 1 : -1;
    settle(forward, skipDeleted);
}

AcDbObjectId AcDbSymbolTableIterator::current() const
{
    return done() ? AcDbObjectId() : tableAt(m_tableId)->recordIds()[static_cast<std::size_t>(m_index)];
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    id = current();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const
{
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenObject(record, current(), mode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id)
{
    for (int i = 0; i < count(); ++i) {
        if (tableAt(m_tableId)->recordIds()[static_cast<std::size_t>(i)] == id) {
            m_index = i;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}
