#pragma once
// The logic kernel's component selector: the user picks entities, and only
// those that one of the given operations claims (CGjOp::CheckMainId) count.

#include "arx/db/AcDbObjectId.h"
#include "mfc/Array.h"

class CGjOp;

class CGjSelBase {
public:
    CGjSelBase() = default;
    virtual ~CGjSelBase() = default;

    void SetGjOp(const CArray<CGjOp*>& ops);
    // 1: each pick ends the selection round with that one component.
    void SetOnlyForOneGj(int onlyOne) { m_onlyOne = onlyOne; }

    // One round of picks: 5100 with the components picked (a pick no
    // operation claims is refused and asked again), 5000 when Enter ends the
    // selection with nothing picked in the round, -5002 on Esc.
    virtual int DoUserMultiSel();
    // 1 with the ids of the last round replacing ids; 0 when the last round
    // found nothing.
    virtual int GetSelIdArr(AcDbObjectIdArray& ids) const;

private:
    bool Claimed(AcDbObjectId id) const;

    CArray<CGjOp*> m_ops;
    int m_onlyOne = 0;
    AcDbObjectIdArray m_picked;
};
