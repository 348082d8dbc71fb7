#include "query/AxisMap.h"

#include "drawing/QVEntBase.h"
#include "drawing/ReadOpen.h"
#include "grid/AxisNum.h"
#include "shell/CompLogicAxis.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGeContext.h"
#include "mfc/Exception.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

const wchar_t* const kAxisLayer = L"QV_轴网";

} // namespace

CAxisMap::CAxisMap() = default;

CAxisMap::~CAxisMap() = default;

int CAxisMap::GetMapType() const { return 0; }

void CAxisMap::Reserved() {}

int CAxisMap::BuildByIds(CString name, const AcDbObjectIdArray&)
{
    m_name = name;
    return 0;
}

int CAxisMap::BuildByName(CString name)
{
    m_name = name;
    return 0;
}

int CAxisMap::FindNumber(CString number, const CStringArray& numbers) const
{
    for (int i = 0; i < numbers.GetSize(); ++i) {
        if (numbers[i] == number)
            return i;
    }
    return -1;
}

int CAxisMap::LocateNumber(CString number, int& index, int& listFlag) const
{
    for (int flag : {1, 0}) {
        const int found = FindNumber(number, GetNumbers(flag));
        if (found >= 0) {
            index = found;
            listFlag = flag;
            return 1;
        }
    }
    return 0;
}

int CAxisMap::HasNumber(CString number) const
{
    int index = -1;
    int flag = -1;
    return LocateNumber(number, index, flag);
}

int CAxisMap::PrevNumber(CString number, CString& prev) const
{
    int index = -1;
    int flag = -1;
    if (!LocateNumber(number, index, flag))
        return 0;
    prev = index > 0 ? GetNumbers(flag)[index - 1] : CString();
    return 1;
}

int CAxisMap::NextNumber(CString number, CString& next) const
{
    int index = -1;
    int flag = -1;
    if (!LocateNumber(number, index, flag))
        return 0;
    const CStringArray& numbers = GetNumbers(flag);
    next = index + 1 < numbers.GetSize() ? numbers[index + 1] : CString();
    return 1;
}

int CAxisMap::NumberIndexDiff(CString a, CString b, int& diff) const
{
    for (int flag : {1, 0}) {
        const int ia = FindNumber(a, GetNumbers(flag));
        const int ib = FindNumber(b, GetNumbers(flag));
        if (ia >= 0 && ib >= 0) {
            diff = ia - ib;
            return 1;
        }
    }
    return 0;
}

CString CAxisMap::GetNumberAt(int index, int listFlag) const
{
    if (listFlag != 0 && listFlag != 1)
        return CString();
    const CStringArray& numbers = GetNumbers(listFlag);
    if (index < 0 || index >= numbers.GetSize())
        AfxThrowInvalidArgException();
    return numbers[index];
}

CString CAxisMap::AddSubAxisNumber(CString base) const
{
    const CAxisNum rules;
    switch (rules.MatchKind(base)) {
    case CAxisNum::kInteger:
    case CAxisNum::kLetter:
    case CAxisNum::kMinusLetter:
    case CAxisNum::kTwoLetters:
        return FirstFreeFraction(L"1", base);
    case CAxisNum::kFraction: {
        const int slash = base.Find(L'/');
        const CString numerator = base.Left(slash);
        if (rules.MatchKind(numerator) != CAxisNum::kInteger)
            return CString();
        const CString next = rules.StepNumber(numerator, 1);
        return next.IsEmpty() ? CString() : FirstFreeFraction(next, base.Mid(slash + 1));
    }
    default:
        return CString();
    }
}

CString CAxisMap::FirstFreeFraction(CString numerator, const CString& denominator) const
{
    const CAxisNum rules;
    // Every taken candidate is a number of the map, so one more try than it
    // holds numbers always reaches a free one.
    const int tries = static_cast<int>(m_numbers1.GetSize() + m_numbers2.GetSize()) + 1;
    for (int i = 0; i < tries && !numerator.IsEmpty(); ++i) {
        const CString candidate = numerator + L"/" + denominator;
        if (rules.MatchKind(candidate) != CAxisNum::kFraction)
            return CString();
        if (!HasNumber(candidate))
            return candidate;
        numerator = rules.StepNumber(numerator, 1);
    }
    return CString();
}

const AcDbObjectIdArray& CAxisMap::GetIds(int listFlag) const { return listFlag == 1 ? m_ids1 : m_ids2; }

const CStringArray& CAxisMap::GetNumbers(int listFlag) const { return listFlag == 1 ? m_numbers1 : m_numbers2; }

AcDbObjectIdArray CAxisMap::CollectAxisLines(const CString& name)
{
    CCompLogicAxis* logic = CCompLogicAxis::Instance();
    AcDbObjectIdArray ids;
    logic->CollectGridEntitiesOnLayer(name, kAxisLayer, ids);
    logic->KeepAxisEntities(ids);
    return ids;
}

CAxisMap::Families CAxisMap::SelectFamilies(const AcDbObjectIdArray& ids, int kind1, int kind2) const
{
    // Only entities of the map's classes are worth reading the tag of; the
    // drawn grid's bubbles and dimensions are most of its entities.
    Family wanted[2];
    // An id repeats when its old id does.
    std::unordered_set<Adesk::IntPtr> seen;
    seen.reserve(static_cast<std::size_t>(ids.length()));
    for (const AcDbObjectId& id : ids) {
        // One open serves the class test and the tag.
        const TReadOpen<AcDbCurve> curve(id);
        if (curve.get() == nullptr || !IsLineClass(curve.get()) || !seen.insert(id.asOldId()).second)
            continue;
        // ReadAll in the other order (its two halves fill separate fields):
        // most lines of a drawn grid are of other kinds, and their extended
        // data need not be read.
        CQVEntBase tag;
        if (!tag.ReadAxisNum(curve.get()) || (tag.kindFlags != kind1 && tag.kindFlags != kind2) ||
            !tag.ReadXData(curve.get()) || tag.appName != m_name)
            continue;
        for (int k = 0; k < 2; ++k) {
            if (tag.kindFlags == (k == 0 ? kind1 : kind2)) {
                wanted[k].ids.append(id);
                wanted[k].numbers.push_back(tag.GetAxisNum());
            }
        }
    }
    Families families;
    families.first = Confirm(wanted[0], kind1);
    families.second = Confirm(wanted[1], kind2);
    return families;
}

CAxisMap::Family CAxisMap::Confirm(const Family& candidates, int kind)
{
    Family family;
    CCompLogicAxis::Instance()->FilterByFlags(candidates.ids, L"=", kind, family.ids);
    // The filter keeps the input order, so its output is a subsequence.
    int next = 0;
    for (const AcDbObjectId& id : family.ids) {
        while (candidates.ids[next] != id)
            ++next;
        family.numbers.push_back(candidates.numbers[static_cast<std::size_t>(next++)]);
    }
    return family;
}

bool CAxisMap::IsLineClass(const AcDbCurve* curve)
{
    return curve->isKindOf(AcDbLine::desc()) || curve->isKindOf(AcDbArc::desc());
}

void CAxisMap::Clear()
{
    m_ids1.removeAll();
    m_ids2.removeAll();
    m_numbers1.RemoveAll();
    m_numbers2.RemoveAll();
    m_keys1.clear();
    m_keys2.clear();
}

void CAxisMap::Append(int listFlag, AcDbObjectId id, const CString& number, double key)
{
    if (listFlag == 1) {
        m_ids1.append(id);
        m_numbers1.Add(number);
        m_keys1.push_back(key);
    } else {
        m_ids2.append(id);
        m_numbers2.Add(number);
        m_keys2.push_back(key);
    }
}

bool CAxisMap::KeyOf(AcDbObjectId id, int& listFlag, double& key) const
{
    for (int flag : {1, 0}) {
        int index = -1;
        if (GetIds(flag).find(id, index)) {
            listFlag = flag;
            key = (flag == 1 ? m_keys1 : m_keys2)[static_cast<std::size_t>(index)];
            return true;
        }
    }
    return false;
}

CString CAxisMap::WalkList(int index, int listFlag, double offset, double& rest) const
{
    const std::vector<double>& keys = listFlag == 1 ? m_keys1 : m_keys2;
    const CStringArray& numbers = GetNumbers(listFlag);
    // Keys of a turned grid carry rounding; a landing within it counts as
    // exactly on the line.
    const double tol = AcGeContext::gTol.equalPoint();
    int i = index;
    rest = offset;
    if (offset > 0.0) {
        for (; i + 1 < numbers.GetSize(); ++i) {
            const double spacing = keys[static_cast<std::size_t>(i + 1)] - keys[static_cast<std::size_t>(i)];
            if (spacing >= rest - tol)
                break;
            rest -= spacing;
        }
    } else if (offset < 0.0) {
        for (; i > 0; --i) {
            const double spacing = keys[static_cast<std::size_t>(i)] - keys[static_cast<std::size_t>(i - 1)];
            if (spacing + rest >= -tol)
                break;
            rest += spacing;
        }
    }
    return numbers[i];
}

std::vector<int> CAxisMap::AscendingOrder(const std::vector<double>& keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    return order;
}
