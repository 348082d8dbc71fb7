#include "arx/ed/SelectionFilter.h"

#include "arx/db/AcDb.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/ResBuf.h"

#include <algorithm>

namespace {

constexpr int kTypeGroup = 0;
constexpr int kLayerGroup = 8;
constexpr int kAppGroup = 1001;
constexpr int kXDataStart = -3;

// Group 0 arrives as RTDXF0 in a result buffer chain.
int groupOf(const resbuf* item) { return item->restype == RTDXF0 ? kTypeGroup : item->restype; }

int costOf(int group) { return group == kAppGroup ? 1 : 0; }

} // namespace

bool SelectionFilter::Compile(const resbuf* chain)
{
    m_conditions.clear();
    m_error.Empty();
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        const int group = groupOf(item);
        if (group == kXDataStart)
            continue;
        if (group != kTypeGroup && group != kLayerGroup && group != kAppGroup) {
            m_error.Format(L"unsupported filter group %d", group);
            return false;
        }
        if (item->resval.rstring == nullptr) {
            m_error.Format(L"filter group %d without a text", group);
            return false;
        }
        m_conditions.push_back({group, WildcardPattern(item->resval.rstring, true)});
    }
    // The items are an AND (the filter takes no -4 groups), so the cheap
    // tests of the type and the layer go before the extended data's.
    std::stable_sort(m_conditions.begin(), m_conditions.end(),
                     [](const Condition& a, const Condition& b) { return costOf(a.group) < costOf(b.group); });
    return true;
}

CString SelectionFilter::TypeName(const AcDbEntity* entity)
{
    for (const AcRxClass* c = entity->isA(); c != nullptr; c = c->myParent()) {
        if (c->dxfName() != nullptr && c->dxfName()[0] != L'\0')
            return c->dxfName();
    }
    return CString();
}

bool SelectionFilter::MatchesOne(const Condition& condition, const AcDbEntity* entity) const
{
    switch (condition.group) {
    case kTypeGroup:
        return condition.pattern.Matches(TypeName(entity));
    case kLayerGroup:
        return condition.pattern.Matches(entity->layer());
    default:
        break;
    }
    return entity->anyXDataApp([&condition](const CString& app) { return condition.pattern.Matches(app); });
}

bool SelectionFilter::Matches(const AcDbEntity* entity) const
{
    for (const Condition& condition : m_conditions) {
        if (!MatchesOne(condition, entity))
            return false;
    }
    return true;
}
