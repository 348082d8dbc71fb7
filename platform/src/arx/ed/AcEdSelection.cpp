#include "arx/ed/AcEdSelection.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/SelectionFilter.h"
#include "arx/ed/SelectionSetTable.h"

#include <cwctype>

namespace {

// The ids of the block's entities that the filter passes, in block order.
void selectFrom(AcDbObjectId blockId, const SelectionFilter& filter, AcDbObjectIdArray& ids)
{
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
        return;
    const std::vector<AcDbObjectId> members = block->entityIds();
    block->close();
    for (const AcDbObjectId& id : members) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            continue; // erased, or open for write elsewhere
        if (filter.Matches(entity))
            ids.append(id);
        entity->close();
    }
}

int selectAll(const resbuf* chain, ads_name ss)
{
    AcApDocument* doc = curDoc();
    SelectionFilter filter;
    if (doc == nullptr || doc->database() == nullptr || !filter.Compile(chain))
        return RTERROR;
    AcDbDatabase* db = doc->database();
    AcDbObjectIdArray ids;
    selectFrom(db->modelSpaceId(), filter, ids);
    selectFrom(db->paperSpaceId(), filter, ids);
    if (ids.isEmpty())
        return RTERROR;
    return SelectionSetTable::Create(ids, ss) ? RTNORM : RTERROR;
}

bool isSelectAll(const ACHAR* str)
{
    if (str == nullptr)
        return false;
    const ACHAR* mode = str[0] == L'_' ? str + 1 : str;
    return std::towupper(static_cast<wint_t>(mode[0])) == L'X' && mode[1] == L'\0';
}

bool idOf(const ads_name ename, AcDbObjectId& id)
{
    return ename != nullptr && acdbGetObjectId(id, ename) == Acad::eOk && !id.isNull();
}

} // namespace

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss)
{
    (void)pt1, (void)pt2;
    if (ss == nullptr || !isSelectAll(str))
        return RTERROR;
    return selectAll(filter, ss);
}

int acedSSLength(const ads_name ss, Adesk::Int32* len)
{
    const AcDbObjectIdArray* members = SelectionSetTable::Find(ss);
    if (members == nullptr || len == nullptr)
        return RTERROR;
    *len = members->length();
    return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres)
{
    const AcDbObjectIdArray* members = SelectionSetTable::Find(ss);
    if (members == nullptr || entres == nullptr || i < 0 || i >= members->length())
        return RTERROR;
    return acdbGetAdsName(*reinterpret_cast<ads_name*>(entres), members->at(i)) == Acad::eOk ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name ss) { return SelectionSetTable::Free(ss) ? RTNORM : RTERROR; }

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result)
{
    AcDbObjectId id;
    if (ename != nullptr && !idOf(ename, id))
        return RTERROR;
    if (sname == nullptr) {
        AcDbObjectIdArray members;
        if (!id.isNull())
            members.append(id);
        return result != nullptr && SelectionSetTable::Create(members, result) ? RTNORM : RTERROR;
    }
    AcDbObjectIdArray* members = SelectionSetTable::Find(sname);
    if (members == nullptr)
        return RTERROR;
    if (!id.isNull() && !members->contains(id))
        members->append(id);
    if (result != nullptr && result != sname) {
        result[0] = sname[0];
        result[1] = sname[1];
    }
    return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss)
{
    AcDbObjectIdArray* members = SelectionSetTable::Find(ss);
    AcDbObjectId id;
    if (members == nullptr || !idOf(ename, id))
        return RTERROR;
    return members->remove(id) ? RTNORM : RTERROR;
}

int acedSSMemb(const ads_name ename, const ads_name ss)
{
    const AcDbObjectIdArray* members = SelectionSetTable::Find(ss);
    AcDbObjectId id;
    if (members == nullptr || !idOf(ename, id))
        return RTERROR;
    return members->contains(id) ? RTNORM : RTERROR;
}
