#include "arx/ed/AcEdSelection.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/InputText.h"
#include "arx/ed/SelectionFilter.h"
#include "arx/ed/SelectionRegion.h"
#include "arx/ed/SelectionSetTable.h"
#include "hooks/CommandLine.h"
#include "hooks/InputQueue.h"
#include "hooks/PickTest.h"

#include <cwctype>
#include <functional>
#include <string>

namespace {

using Region = std::function<bool(const AcDbEntity*)>;

// The ids of the block's entities that the filter and the region pass, in
// block order.
void selectFrom(AcDbObjectId blockId, const SelectionFilter& filter, const Region& region, AcDbObjectIdArray& ids)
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
        if (filter.Matches(entity) && (!region || region(entity)))
            ids.append(id);
        entity->close();
    }
}

AcDbDatabase* currentDatabase()
{
    AcApDocument* doc = curDoc();
    return doc != nullptr ? doc->database() : nullptr;
}

int makeSet(const AcDbObjectIdArray& ids, ads_name ss)
{
    if (ids.isEmpty())
        return RTERROR;
    return SelectionSetTable::Create(ids, ss) ? RTNORM : RTERROR;
}

int selectAll(const resbuf* chain, ads_name ss)
{
    AcDbDatabase* db = currentDatabase();
    SelectionFilter filter;
    if (db == nullptr || !filter.Compile(chain))
        return RTERROR;
    AcDbObjectIdArray ids;
    selectFrom(db->modelSpaceId(), filter, Region(), ids);
    selectFrom(db->paperSpaceId(), filter, Region(), ids);
    return makeSet(ids, ss);
}

// The entities of model space in the region that pass the filter, appended.
bool selectIn(const resbuf* chain, const Region& region, AcDbObjectIdArray& ids)
{
    AcDbDatabase* db = currentDatabase();
    SelectionFilter filter;
    if (db == nullptr || !filter.Compile(chain))
        return false;
    selectFrom(db->modelSpaceId(), filter, region, ids);
    return true;
}

AcGePoint3d pointOf(const void* pt)
{
    const double* p = static_cast<const double*>(pt);
    return AcGePoint3d(p[0], p[1], p[2]);
}

Region windowRegion(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return [a, b](const AcDbEntity* e) { return SelectionRegion::Inside(e, a, b); };
}

Region crossingRegion(const AcGePoint3dArray& polygon)
{
    return [polygon](const AcDbEntity* e) { return SelectionRegion::Crossing(e, polygon); };
}

// The points of a resbuf chain of RTPOINT or RT3DPOINT items.
AcGePoint3dArray polygonOf(const void* pt)
{
    AcGePoint3dArray points;
    for (const resbuf* rb = static_cast<const resbuf*>(pt); rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == RTPOINT || rb->restype == RT3DPOINT)
            points.append(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
    }
    return points;
}

// The user's selection from the input queue: picks add what they hit (a
// pick on empty space starts a window to the right of it, a crossing to
// the left), Enter ends, Esc cancels.
class UserSelection {
public:
    UserSelection(const resbuf* chain, const ACHAR* prompt) : m_prompt(prompt), m_chain(chain) {}

    int Run(ads_name ss)
    {
        SelectionFilter filter;
        if (currentDatabase() == nullptr || !filter.Compile(m_chain))
            return RTERROR;
        for (;;) {
            acutPrintf(L"%s", m_prompt.c_str());
            InputQueue::Answer answer;
            if (!InputQueue::Take(answer) || answer.kind == InputQueue::Answer::kCancel)
                return cancel();
            echo(answer);
            if (answer.kind == InputQueue::Answer::kSet) {
                AddSet(answer.members, filter);
                continue;
            }
            if (answer.kind == InputQueue::Answer::kText) {
                if (answer.text.IsEmpty())
                    return makeSet(m_ids, ss);
                // A typed point picks there, as a click would.
                if (!InputText::ReadPoint(answer.text, InputQueue::LastPoint(), answer.point)) {
                    acutPrintf(L"\n*Invalid selection*");
                    continue;
                }
                answer.kind = InputQueue::Answer::kPoint;
            }
            AcDbObjectId id;
            if (answer.kind == InputQueue::Answer::kPick)
                acdbGetObjectId(id, answer.entity);
            else
                id = PickTest::EntityAt(answer.point);
            const int status = id.isNull() ? Window(answer.point) : Pick(id, filter);
            if (status == RTCAN)
                return cancel();
        }
    }

private:
    // The answer on the command line after the prompt, as the other prompts show it.
    static void echo(const InputQueue::Answer& answer)
    {
        if (answer.kind == InputQueue::Answer::kText || !answer.text.IsEmpty())
            CommandLine::Echo(answer.text);
        else
            CommandLine::Echo(InputText::Show(answer.point));
    }

    int cancel()
    {
        acutPrintf(L"\n*Cancel*");
        return RTCAN;
    }

    int Pick(AcDbObjectId id, const SelectionFilter& filter)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            return RTNORM;
        if (filter.Matches(entity))
            Add(id);
        entity->close();
        return RTNORM;
    }

    void AddSet(const AcDbObjectIdArray& members, const SelectionFilter& filter)
    {
        for (const AcDbObjectId& id : members)
            Pick(id, filter);
    }

    int Window(const AcGePoint3d& first)
    {
        acutPrintf(L"\nSpecify opposite corner: ");
        InputQueue::Answer answer;
        if (!InputQueue::Take(answer) || answer.kind == InputQueue::Answer::kCancel)
            return RTCAN;
        echo(answer);
        // A typed corner counts as the point it reads as.
        if (answer.kind == InputQueue::Answer::kText &&
            InputText::ReadPoint(answer.text, InputQueue::LastPoint(), answer.point))
            answer.kind = InputQueue::Answer::kPoint;
        if (answer.kind != InputQueue::Answer::kPoint && answer.kind != InputQueue::Answer::kPick) {
            acutPrintf(L"\n*Invalid selection*");
            return RTNORM;
        }
        const AcGePoint3d& second = answer.point;
        const Region region =
            second.x >= first.x ? windowRegion(first, second) : crossingRegion(SelectionRegion::Box(first, second));
        AcDbObjectIdArray found;
        selectIn(m_chain, region, found);
        for (const AcDbObjectId& id : found)
            Add(id);
        return RTNORM;
    }

    void Add(AcDbObjectId id)
    {
        if (!m_ids.contains(id))
            m_ids.append(id);
    }

    std::wstring m_prompt;
    const resbuf* m_chain;
    AcDbObjectIdArray m_ids;
};

std::wstring modeOf(const ACHAR* str)
{
    std::wstring mode = str[0] == L'_' ? str + 1 : str;
    for (wchar_t& ch : mode)
        ch = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
    return mode;
}

bool idOf(const ads_name ename, AcDbObjectId& id)
{
    return ename != nullptr && acdbGetObjectId(id, ename) == Acad::eOk && !id.isNull();
}

} // namespace

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss)
{
    if (ss == nullptr)
        return RTERROR;
    if (str == nullptr)
        return UserSelection(filter, L"\nSelect objects: ").Run(ss);
    const std::wstring mode = modeOf(str);
    if (mode == L"X")
        return selectAll(filter, ss);
    if (mode == L":$") {
        const ACHAR* const* prompts = static_cast<const ACHAR* const*>(pt1);
        const ACHAR* prompt = prompts != nullptr && prompts[0] != nullptr ? prompts[0] : L"\nSelect objects: ";
        return UserSelection(filter, prompt).Run(ss);
    }
    AcDbObjectIdArray ids;
    bool compiled = false;
    if ((mode == L"W" || mode == L"C") && pt1 != nullptr && pt2 != nullptr) {
        const AcGePoint3d a = pointOf(pt1), b = pointOf(pt2);
        compiled =
            selectIn(filter, mode == L"W" ? windowRegion(a, b) : crossingRegion(SelectionRegion::Box(a, b)), ids);
    } else if (mode == L"CP" && pt1 != nullptr) {
        const AcGePoint3dArray polygon = polygonOf(pt1);
        compiled = polygon.length() >= 3 && selectIn(filter, crossingRegion(polygon), ids);
    }
    return compiled ? makeSet(ids, ss) : RTERROR;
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
