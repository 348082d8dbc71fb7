#include "drawing/QVLine_Aid.h"

#include "arxbase/QvAcDbOpenAction.h"

CQVLine_Aid::CQVLine_Aid(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer)
    : CQVLine(start, end, layer)
{
}

CQVLine_Aid::~CQVLine_Aid()
{
    if (m_idLine.isNull())
        return;
    CQvAcDbOpenAction open;
    AcDbObject* line = nullptr;
    if (open.OpenObject(line, m_idLine, AcDb::kForWrite, false, L"" __FILE__, __LINE__) == Acad::eOk)
        line->erase();
}

int CQVLine_Aid::Create() { return CreateLineEntity(m_idLine); }
