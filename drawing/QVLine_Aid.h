#pragma once
// An auxiliary line that lives exactly as long as its builder: the line drawn
// by Create is erased again at destruction.

#include "drawing/QVLine.h"

class CQVLine_Aid : public CQVLine {
public:
    CQVLine_Aid(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer);
    CQVLine_Aid(const CQVLine_Aid&) = delete;
    CQVLine_Aid& operator=(const CQVLine_Aid&) = delete;
    ~CQVLine_Aid() override;

    int Create() override;

    AcDbObjectId GetLineId() const { return m_idLine; }

private:
    AcDbObjectId m_idLine;
};
