#pragma once
// One floating axis symbol: the number of an axis line in a circle at the
// border of the view. Symbols are owned by the drawing's symbol manager.

#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHandle.h"
#include "mfc/String.h"

class CQvDbActivityMark : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(CQvDbActivityMark)

public:
    CQvDbActivityMark() = default;
    // The symbol of the axis line's number; kind 1 for a line or arc of an
    // arc grid, 0 for a line of a straight grid.
    CQvDbActivityMark(const CString& number, AcDbObjectId axisLine, int kind);

    // The axis number (the stored text without its leading "$").
    CString GetMarkText() const;
    void SetMarkText(const CString& number);
    AcDbHandle GetOwnerHandle() const { return m_hOwner; }
    int GetKind() const { return m_nKind; }
    void SetEraseAllowed(int allowed) { m_bEraseAllowed = allowed; }

private:
    double m_dRadius = 0.0;
    CString m_strText;
    AcGePoint3d m_ptPosition;
    AcDbHandle m_hOwner;
    int m_nKind = 0;
    int m_bVisible = 0;
    int m_bSuppressed = 0;
    short m_nVersion = 1;
    int m_bEraseAllowed = 0;
};
