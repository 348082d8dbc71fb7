#include "drawing/QVLine.h"

#include "arx/db/AcDbLine.h"

CQVLine::CQVLine() = default;

CQVLine::CQVLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer)
    : m_ptStart(start),
      m_ptEnd(end),
      m_strLayer(layer)
{
}

CQVLine::CQVLine(const CQVLine& other)
    : CQVEntBase(),
      m_ptStart(other.m_ptStart),
      m_ptEnd(other.m_ptEnd),
      m_strLayer(other.m_strLayer)
{
}

CQVLine& CQVLine::operator=(const CQVLine& other)
{
    m_ptStart = other.m_ptStart;
    m_ptEnd = other.m_ptEnd;
    m_strLayer = other.m_strLayer;
    return *this;
}

CQVLine::~CQVLine() = default;

int CQVLine::Create()
{
    AcDbObjectId id;
    return CreateLineEntity(id);
}

int CQVLine::CreateLineEntity(AcDbObjectId& id)
{
    auto* line = new AcDbLine(m_ptStart, m_ptEnd);
    if (const int status = AppendNew(line, id); status != 0)
        return status;
    return PlaceAndTag(id, m_strLayer);
}
