#include "arxbase/ArxDbgSelSet.h"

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

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::allSelect(const resbuf* filter)
{
    clear();
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, m_ss);
    m_held = status == RTNORM;
    return m_held ? kSelected : status == RTCAN ? kCanceled : kNone;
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
