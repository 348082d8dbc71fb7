#pragma once
// The identity of a database object. A null id names nothing; a valid id
// names an object that still exists in a live database (possibly erased).

#include "arx/AcArray.h"
#include "arx/AdsTypes.h"
#include "arx/db/AcDbHandle.h"
#include "arx/rx/AcadErrorStatus.h"

class AcDbDatabase;
class AcRxClass;
struct AcDbStub;

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* stub) : m_stub(stub) {}

    static const AcDbObjectId kNull;

    bool isNull() const { return m_stub == nullptr; }
    void setNull() { m_stub = nullptr; }
    bool isValid() const;
    bool isErased() const;
    AcDbDatabase* database() const;
    AcDbHandle handle() const;
    // The class of the object, null when the id is not valid.
    AcRxClass* objectClass() const;

    // The entity-name number of the id (0 for the null id).
    Adesk::IntPtr asOldId() const;
    AcDbObjectId& setFromOldId(Adesk::IntPtr oldId);

    AcDbStub* stub() const { return m_stub; }

    bool operator==(const AcDbObjectId& other) const { return m_stub == other.m_stub; }
    bool operator!=(const AcDbObjectId& other) const { return m_stub != other.m_stub; }
    bool operator<(const AcDbObjectId& other) const;
    bool operator>(const AcDbObjectId& other) const { return other < *this; }
    bool operator<=(const AcDbObjectId& other) const { return !(other < *this); }
    bool operator>=(const AcDbObjectId& other) const { return !(*this < other); }

private:
    AcDbStub* m_stub = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

// Entity names (ads_name) and ids: eInvalidAdsName for a name that names no
// object of a live database.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
