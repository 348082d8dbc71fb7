#include "arxbase/QVSystemVar.h"

namespace {

int& snapMode()
{
    static int mode = 0;
    return mode;
}

} // namespace

CQVSystemVar::~CQVSystemVar()
{
    if (m_snapSet)
        snapMode() = m_snapBefore;
}

int CQVSystemVar::SetSnapMode(int mode)
{
    if (!m_snapSet) {
        m_snapBefore = snapMode();
        m_snapSet = true;
    }
    snapMode() = mode != 0 ? 1 : 0;
    return 1;
}

int CQVSystemVar::GetVar(const CString& name, int& value)
{
    if (name.CompareNoCase(L"SNAPMODE") == 0) {
        value = snapMode();
        return 1;
    }
    if (name.CompareNoCase(L"CVPORT") == 0) {
        value = kModelViewport;
        return 1;
    }
    return 0;
}
