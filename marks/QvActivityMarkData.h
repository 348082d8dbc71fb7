#pragma once
// The filed form of one floating axis symbol inside its manager's record:
// the symbol's values without its version and manager.

#include "arx/db/AcDbHandle.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class CQvDwgFilter;

class CQvActivityMarkData {
public:
    static constexpr Adesk::Int16 kVersion = 1;

    CQvActivityMarkData() = default;
    // The letter is kept as given (no "$").
    CQvActivityMarkData(const CString& letter, AcDbObjectId owner, int kind);

    virtual int CopyFrom(const CQvActivityMarkData& other);
    virtual int DwgOut(CQvDwgFilter& filer) const;
    // 1 when a record was read; 0, with the record unchanged, when the
    // stored version is not 1.
    virtual int DwgIn(CQvDwgFilter& filer);
    // 1 for the same text (exact case) at the same point (within 1.0).
    virtual int IsEqual(const CQvActivityMarkData& other) const;
    virtual CString Dump() const;

    double m_dSize = 0.0;
    CString m_strAm;
    AcGePoint3d m_ptAm;
    AcDbHandle m_hOwner;
    int m_nKind = 0;
    int m_bVisible = 0;
    int m_bSuppressed = 0;
    int m_bEraseAllowed = 0;
};
