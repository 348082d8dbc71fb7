#include "drawing/QVArc.h"

#include "arx/db/AcDbArc.h"
#include "arx/ge/AcGe.h"
#include "base/QvCommon.h"

namespace {

const double kFullTurn = 2.0 * kPi;
const double kFullTurnGap = 0.01;

} // namespace

CQVArc::CQVArc() = default;

CQVArc::CQVArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, const CString& layer)
    : m_ptCenter(centre),
      m_dRadius(radius),
      m_dStartAngle(startAngle),
      m_dEndAngle(endAngle),
      m_strLayer(layer)
{
}

CQVArc::CQVArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, const CString& layer,
               const AcGeVector3d& normal)
    : m_ptCenter(centre),
      m_vecNormal(normal),
      m_dRadius(radius),
      m_dStartAngle(startAngle),
      m_dEndAngle(endAngle),
      m_strLayer(layer)
{
}

CQVArc::CQVArc(const CQVArc& other) : CQVEntBase() { *this = other; }

CQVArc& CQVArc::operator=(const CQVArc& other)
{
    m_ptCenter = other.m_ptCenter;
    m_vecNormal = other.m_vecNormal;
    m_dRadius = other.m_dRadius;
    m_dStartAngle = other.m_dStartAngle;
    m_dEndAngle = other.m_dEndAngle;
    m_strLayer = other.m_strLayer;
    return *this;
}

CQVArc::~CQVArc() = default;

int CQVArc::Create()
{
    AcDbObjectId id;
    return CreateArcEntity(id);
}

int CQVArc::CreateArcEntity(AcDbObjectId& id)
{
    // An end angle of a full turn would read as 0 and make the arc vanish.
    if (qvcommon::GetAbs(m_dEndAngle - kFullTurn) < kFullTurnGap)
        m_dEndAngle = kFullTurn - kFullTurnGap;
    auto* arc = new AcDbArc(m_ptCenter, AcGeVector3d::kZAxis, m_dRadius, m_dStartAngle, m_dEndAngle);
    if (const int status = AppendNew(arc, id); status != 0)
        return status;
    return PlaceAndTag(id, m_strLayer);
}
