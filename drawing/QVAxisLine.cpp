#include "drawing/QVAxisLine.h"

CQVAxisLine::CQVAxisLine() = default;

CQVAxisLine::CQVAxisLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer, const CString& number)
    : CQVLine(start, end, layer)
{
    SetAxisNumAndText(number, CString());
}

CQVAxisLine::~CQVAxisLine() = default;

int CQVAxisLine::Create()
{
    AcDbObjectId id;
    return m_nArcFlag == 1 ? CreateArcEntity(id) : CreateLineEntity(id);
}
