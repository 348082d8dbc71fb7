#include "arx/db/AcDbObjectId.h"

#include "arx/db/AcDbObject.h"
#include "arx/db/AcDbStub.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const
{
    return m_stub != nullptr && m_stub->database != nullptr && m_stub->object != nullptr;
}

bool AcDbObjectId::isErased() const { return isValid() && m_stub->erased; }

AcDbDatabase* AcDbObjectId::database() const { return m_stub != nullptr ? m_stub->database : nullptr; }

AcDbHandle AcDbObjectId::handle() const { return m_stub != nullptr ? m_stub->handle : AcDbHandle(); }

AcRxClass* AcDbObjectId::objectClass() const { return isValid() ? m_stub->object->isA() : nullptr; }

Adesk::IntPtr AcDbObjectId::asOldId() const
{
    return m_stub != nullptr ? static_cast<Adesk::IntPtr>(m_stub->index) : 0;
}

AcDbObjectId& AcDbObjectId::setFromOldId(Adesk::IntPtr oldId)
{
    m_stub = AcDbStub::fromIndex(static_cast<std::int64_t>(oldId));
    return *this;
}

bool AcDbObjectId::operator<(const AcDbObjectId& other) const { return asOldId() < other.asOldId(); }

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name)
{
    // Entity names carry 0 in their second half; selection-set names do not.
    if (name == nullptr || name[1] != 0)
        return Acad::eInvalidAdsName;
    AcDbObjectId found;
    found.setFromOldId(static_cast<Adesk::IntPtr>(name[0]));
    if (!found.isValid())
        return Acad::eInvalidAdsName;
    id = found;
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id)
{
    if (!id.isValid())
        return Acad::eNullObjectId;
    name[0] = static_cast<std::int64_t>(id.asOldId());
    name[1] = 0;
    return Acad::eOk;
}
