#include "query/AxisMap_Arc.h"

#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/GeAxis.h"

#include "base/QvCommon.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeContext.h"

#include <cmath>

namespace {

const wchar_t* const kSource = L"AxisMap_Arc";

bool OpenArcRadius(AcDbObjectId id, double& radius)
{
    TQvAcDbOpenAcTion<AcDbArc> open;
    AcDbArc* arc = nullptr;
    if (open.OpenObject(arc, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    radius = arc->radius();
    return true;
}

bool OpenLineEnds(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end)
{
    TQvAcDbOpenAcTion<AcDbLine> open;
    AcDbLine* line = nullptr;
    if (open.OpenObject(line, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    start = line->startPoint();
    end = line->endPoint();
    return true;
}

// The end of the line farther from the centre, which gives its direction
// whichever way the line was drawn.
AcGePoint3d FarEnd(const AcGePoint3d& center, const AcGePoint3d& start, const AcGePoint3d& end)
{
    return start.distanceTo(center) > end.distanceTo(center) ? start : end;
}

} // namespace

CAxisMap_Arc::CAxisMap_Arc() : m_center(0, 0) {}

CAxisMap_Arc::~CAxisMap_Arc() = default;

int CAxisMap_Arc::GetMapType() const { return 2; }

int CAxisMap_Arc::BuildByName(CString name)
{
    m_name = name;
    return BuildByIds(name, CollectAxisLines(name));
}

int CAxisMap_Arc::BuildByIds(CString name, const AcDbObjectIdArray& ids)
{
    m_name = name;
    Clear();
    m_center = AcGePoint2d(0, 0);
    const Families families = SelectFamilies(ids, CGeAxis::kArcAxisLine, CGeAxis::kRadialAxisLine);
    const Family& radials = families.second;
    const Keyed arcs = KeyArcs(families.first);
    if (arcs.ids.isEmpty() || radials.ids.isEmpty())
        return 0;
    AppendSorted(1, arcs);
    AcGeCircArc3d reference;
    if (!ReferenceArc(m_ids1.first(), reference)) {
        Clear();
        return 0;
    }
    const Keyed lines = KeyRadialLines(radials, reference);
    if (lines.ids.isEmpty()) {
        Clear();
        return 0;
    }
    AppendSorted(0, lines);
    m_center = AcGePoint2d(reference.center().x, reference.center().y);
    qvcommon::TraceStringArray(m_numbers1);
    qvcommon::TraceStringArray(m_numbers2);
    return 1;
}

bool CAxisMap_Arc::ReferenceArc(AcDbObjectId id, AcGeCircArc3d& reference)
{
    TQvAcDbOpenAcTion<AcDbArc> open;
    AcDbArc* arc = nullptr;
    if (open.OpenObject(arc, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    const AcGeVector3d normal = arc->normal();
    reference.set(arc->center(), normal, normal.perpVector(), arc->radius(), arc->startAngle(), arc->endAngle());
    return true;
}

CAxisMap_Arc::Keyed CAxisMap_Arc::KeyArcs(const Family& family)
{
    Keyed keyed;
    for (int i = 0; i < family.ids.length(); ++i) {
        double radius = 0.0;
        if (!OpenArcRadius(family.ids[i], radius))
            continue;
        keyed.ids.append(family.ids[i]);
        keyed.numbers.push_back(family.numbers[static_cast<std::size_t>(i)]);
        keyed.keys.push_back(radius);
    }
    return keyed;
}

CAxisMap_Arc::Keyed CAxisMap_Arc::KeyRadialLines(const Family& family, const AcGeCircArc3d& reference)
{
    Keyed keyed;
    for (int i = 0; i < family.ids.length(); ++i) {
        AcGePoint3d start;
        AcGePoint3d end;
        if (!OpenLineEnds(family.ids[i], start, end))
            continue;
        keyed.ids.append(family.ids[i]);
        keyed.numbers.push_back(family.numbers[static_cast<std::size_t>(i)]);
        keyed.keys.push_back(AngleKey(reference, FarEnd(reference.center(), start, end)));
    }
    return keyed;
}

void CAxisMap_Arc::AppendSorted(int listFlag, const Keyed& keyed)
{
    for (int i : AscendingOrder(keyed.keys)) {
        const std::size_t at = static_cast<std::size_t>(i);
        Append(listFlag, keyed.ids[i], keyed.numbers[at], keyed.keys[at]);
    }
}

double CAxisMap_Arc::AngleKey(const AcGeCircArc3d& reference, const AcGePoint3d& point)
{
    const AcGeVector3d v = point - reference.center();
    const double angle = v.isZeroLength() ? 0.0 : reference.refVec().angleTo(v, reference.normal());
    double key = std::fmod(angle - reference.startAng(), 2.0 * kPi);
    if (key < 0.0)
        key += 2.0 * kPi;
    return key >= 2.0 * kPi - AcGeContext::gTol.equalPoint() ? 0.0 : key;
}

void CAxisMap_Arc::SortArcsByRadius(const AcDbObjectIdArray& ids, AcDbObjectIdArray& sorted)
{
    Family family;
    family.ids = ids;
    family.numbers.resize(static_cast<std::size_t>(ids.length()));
    const Keyed keyed = KeyArcs(family);
    for (int i : AscendingOrder(keyed.keys))
        sorted.append(keyed.ids[i]);
}

void CAxisMap_Arc::SortRadialLinesByAngle(const AcDbObjectIdArray& ids, const AcGeCircArc3d& reference,
                                          AcDbObjectIdArray& sorted)
{
    Family family;
    family.ids = ids;
    family.numbers.resize(static_cast<std::size_t>(ids.length()));
    const Keyed keyed = KeyRadialLines(family, reference);
    for (int i : AscendingOrder(keyed.keys))
        sorted.append(keyed.ids[i]);
}

AcGePoint3d CAxisMap_Arc::GetCenterPoint() const { return AcGePoint3d(m_center.x, m_center.y, 0.0); }

CString CAxisMap_Arc::WalkByOffset(CString start, double offset, double& rest) const
{
    int index = -1;
    int flag = -1;
    if (!LocateNumber(start, index, flag)) {
        rest = offset;
        return CString();
    }
    return WalkList(index, flag, offset, rest);
}

double CAxisMap_Arc::GetRadiusDiff(AcDbObjectId first, AcDbObjectId second)
{
    double a = 0.0;
    double b = 0.0;
    if (!OpenArcRadius(first, a) || !OpenArcRadius(second, b))
        return 0.0;
    return b - a;
}

double CAxisMap_Arc::GetAngleBetween(AcDbObjectId a, AcDbObjectId b) const
{
    int flagA = -1;
    int flagB = -1;
    double keyA = 0.0;
    double keyB = 0.0;
    if (KeyOf(a, flagA, keyA) && KeyOf(b, flagB, keyB) && flagA == 0 && flagB == 0)
        return std::fabs(keyB - keyA);
    AcGePoint3d start;
    AcGePoint3d end;
    AcGeVector3d da(0, 0, 0);
    AcGeVector3d db(0, 0, 0);
    if (OpenLineEnds(a, start, end))
        da = end - start;
    if (OpenLineEnds(b, start, end))
        db = end - start;
    return da.isZeroLength() || db.isZeroLength() ? 0.0 : db.angleTo(da);
}
