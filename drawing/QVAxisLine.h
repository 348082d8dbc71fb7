#pragma once
// An axis line of a grid: drawn as its arc part when the arc flag is 1, else
// as its line part. Both parts share one tag.

#include "drawing/QVArc.h"
#include "drawing/QVLine.h"

class CQVAxisLine : public CQVLine, public CQVArc {
public:
    CQVAxisLine();
    // A straight axis line numbered with the text (number and display text).
    CQVAxisLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer, const CString& number);
    ~CQVAxisLine() override;

    int Create() override;

    int GetArcFlag() const { return m_nArcFlag; }
    void SetArcFlag(int arcFlag) { m_nArcFlag = arcFlag; }

private:
    int m_nArcFlag = 0;
};
