#include "arxbase/ArxDbgSelSet.h"

#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdSelection.h"
#include "arxbase/QvFunCad.h"

namespace QvFun::cad {

ArxDbgSelSet::~ArxDbgSelSet() { clear(); }

void ArxDbgSelSet::clear()
{
    if (m_held)
        acedSSFree(m_ss);
    m_held = false;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::hold(int status)
{
    m_held = status == RTNORM;
    if (m_held)
        return kSelected;
    return status == RTCAN ? kCanceled : status == RTREJ ? kRejected : kNone;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::allSelect(const resbuf* filter)
{
    clear();
    return hold(acedSSGet(L"X", nullptr, nullptr, filter, m_ss));
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::windowSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                                      const resbuf* filter)
{
    clear();
    const ads_point a = {corner1.x, corner1.y, corner1.z}, b = {corner2.x, corner2.y, corner2.z};
    return hold(acedSSGet(L"W", a, b, filter, m_ss));
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                                        const resbuf* filter)
{
    clear();
    const ads_point a = {corner1.x, corner1.y, corner1.z}, b = {corner2.x, corner2.y, corner2.z};
    return hold(acedSSGet(L"C", a, b, filter, m_ss));
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingPolygonSelect(const AcGePoint3dArray& polygon, const resbuf* filter)
{
    clear();
    resbuf* points = nullptr;
    resbuf* last = nullptr;
    for (const AcGePoint3d& p : polygon) {
        resbuf* rb = acutNewRb(RT3DPOINT);
        rb->resval.rpoint[0] = p.x;
        rb->resval.rpoint[1] = p.y;
        rb->resval.rpoint[2] = p.z;
        (last != nullptr ? last->rbnext : points) = rb;
        last = rb;
    }
    const SelSetStatus status = hold(acedSSGet(L"CP", points, nullptr, filter, m_ss));
    acutRelRb(points);
    return status;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const CString& selectPrompt, const CString& removePrompt,
                                                    const resbuf* filter)
{
    clear();
    const ACHAR* prompts[2] = {selectPrompt.GetString(), removePrompt.GetString()};
    return hold(acedSSGet(L":$", prompts, nullptr, filter, m_ss));
}

void ArxDbgSelSet::asArray(AcDbObjectIdArray& ids) const
{
    if (m_held)
        ChangeSS2ID(m_ss, ids);
}

int ArxDbgSelSet::length() const
{
    Adesk::Int32 n = 0;
    return m_held && acedSSLength(m_ss, &n) == RTNORM ? n : 0;
}

} // namespace QvFun::cad
