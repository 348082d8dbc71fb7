#include "drawing/QVDimensionLine.h"

#include "drawing/QvAcDbOpenAcTion.h"

#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbText.h"

namespace {

const double kTickStart = 50.0;
const double kTickEnd = 150.0;
const double kBubbleOffset = 650.0;
const double kBubbleRadius = 500.0;
const double kNumberHeight = 500.0;
const int kCircleKind = 256 - 2;
const int kTextKind = 128 - 2;

} // namespace

CQVDimensionLine::CQVDimensionLine() = default;

CQVDimensionLine::CQVDimensionLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer,
                                   const CString& number)
    : CQVLine(start, end, layer)
{
    SetAxisNumAndText(number, CString());
}

CQVDimensionLine::~CQVDimensionLine() = default;

int CQVDimensionLine::Create()
{
    AcDbObjectId id;
    const int status = CreateLineEntity(id);
    return status == 0 ? CreateBubble() : status;
}

// A zero-length extension line has no direction: its bubble is centred on
// its end.
int CQVDimensionLine::CreateBubble()
{
    AcGeVector3d dir = m_ptEnd - m_ptStart;
    dir.normalize(AcGeContext::gTol);
    const AcGePoint3d centre = m_ptEnd + dir * kBubbleOffset;

    AcDbObjectId tickId;
    auto* tick = new AcDbLine(m_ptEnd + dir * kTickStart, m_ptEnd + dir * kTickEnd);
    if (const int status = AppendNew(tick, tickId); status != 0)
        return status;
    if (const int status = PlaceAndTag(tickId, m_strLayer); status != 0)
        return status;

    AcDbObjectId circleId;
    auto* circle = new AcDbCircle(centre, AcGeVector3d::kZAxis, kBubbleRadius);
    if (const int status = AppendNew(circle, circleId); status != 0)
        return status;
    if (const int status = PlaceAndTag(circleId, m_strLayer, kindFlags + kCircleKind); status != 0)
        return status;

    AcDbObjectId textId;
    auto* text = new AcDbText(centre, axisNum.GetString(), AcDbObjectId::kNull, kNumberHeight, 0.0);
    if (const int status = AppendNew(text, textId); status != 0)
        return status;
    if (const int status = PlaceAndTag(textId, m_strLayer, kindFlags + kTextKind); status != 0)
        return status;

    TQvAcDbOpenAcTion<AcDbText> open;
    AcDbText* number = nullptr;
    const Acad::ErrorStatus status = open.OpenObject(number, textId, AcDb::kForWrite, false, L"" __FILE__, __LINE__);
    if (status != Acad::eOk)
        return status;
    number->setColorIndex(7);
    number->setHorizontalMode(AcDb::kTextCenter);
    number->setVerticalMode(AcDb::kTextVertMid);
    number->setAlignmentPoint(centre);
    return 0;
}
