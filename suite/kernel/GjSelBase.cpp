#include "kernel/GjSelBase.h"

#include "kernel/GjOp.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdInput.h"

void CGjSelBase::SetGjOp(const CArray<CGjOp*>& ops) { m_ops = ops; }

bool CGjSelBase::Claimed(AcDbObjectId id) const
{
    for (int i = 0; i < m_ops.GetSize(); ++i) {
        if (m_ops[i] != nullptr && m_ops[i]->CheckMainId(id) != 0)
            return true;
    }
    return false;
}

int CGjSelBase::DoUserMultiSel()
{
    m_picked.setLogicalLength(0);
    for (;;) {
        ads_name name;
        ads_point point;
        const int status = acedEntSel(L"\n选择构件: ", name, point);
        if (status == RTCAN)
            return RTCAN;
        if (status != RTNORM)
            return m_picked.isEmpty() ? RTNONE : RTNORM;
        AcDbObjectId id;
        if (acdbGetObjectId(id, name) != Acad::eOk || !Claimed(id)) {
            acutPrintf(L"\n所选对象不是构件。");
            continue;
        }
        if (!m_picked.contains(id))
            m_picked.append(id);
        if (m_onlyOne == 1)
            return RTNORM;
    }
}

int CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const
{
    if (m_picked.isEmpty())
        return 0;
    ids = m_picked;
    return 1;
}
