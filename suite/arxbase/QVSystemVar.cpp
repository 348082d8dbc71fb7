#include "arxbase/QVSystemVar.h"

#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdInput.h"

namespace {

int setInteger(const CString& name, int value)
{
    resbuf item{};
    item.restype = RTSHORT;
    item.resval.rint = static_cast<short>(value);
    return acedSetVar(name.GetString(), &item) == RTNORM ? 1 : 0;
}

} // namespace

CQVSystemVar::~CQVSystemVar()
{
    // Latest first, so a variable set twice ends with its first old value.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        setInteger(it->name, it->value);
}

int CQVSystemVar::SetVar(const CString& name, int value)
{
    int old = 0;
    if (GetVar(name, old) == 0 || setInteger(name, value) == 0)
        return 0;
    m_saved.push_back({name, old});
    return 1;
}

int CQVSystemVar::GetVar(const CString& name, int& value)
{
    resbuf item{};
    if (acedGetVar(name.GetString(), &item) != RTNORM)
        return 0;
    if (item.restype == RTSHORT)
        value = item.resval.rint;
    else if (item.restype == RTLONG)
        value = item.resval.rlong;
    else
        return 0;
    return 1;
}
