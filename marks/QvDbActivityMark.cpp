#include "marks/QvDbActivityMark.h"

#include "marks/AmPlacement.h"
#include "marks/DocData.h"
#include "marks/QvActivityMarkData.h"
#include "marks/QvDbAmManager.h"

#include "drawing/QVEntBase.h"
#include "drawing/QvAcDbOpenAcTion.h"

#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbLine.h"
#include "arx/gi/AcGiWorldDraw.h"

#include <cmath>
#include <exception>

ACRX_DXF_DEFINE_MEMBERS(CQvDbActivityMark, AcDbEntity, 29, 63, 1, QVDBACTIVITYMARK, Kestrum)

namespace {

constexpr const wchar_t* kSource = L".\\QvDbActivityMark";

const double kGoldenRatio = (1.0 + std::sqrt(5.0)) / 2.0;

} // namespace

CQvDbActivityMark::CQvDbActivityMark(const CString& number, AcDbObjectId axisLine, int kind)
{
    SetMarkText(number);
    QvFun::cad::Id2Handle(axisLine, m_hOwner);
    m_nKind = kind;
}

CQvDbActivityMark::~CQvDbActivityMark() = default;

CString CQvDbActivityMark::GetMarkText() const { return m_strText.Left(1) == L"$" ? m_strText.Mid(1) : m_strText; }

void CQvDbActivityMark::SetMarkText(const CString& number) { m_strText = L"$" + number; }

void CQvDbActivityMark::SetManager(CQvDbAmManager* manager)
{
    const AcDbDatabase* before = m_pManager != nullptr ? m_pManager->database() : nullptr;
    if (manager == nullptr || manager->database() != before)
        ForgetOwner();
    m_pManager = manager;
}

void CQvDbActivityMark::ForgetOwner()
{
    m_ownerId.setNull();
    m_ownerText.Empty();
    m_numberStamp = CAmLineChanges::Stamp();
    m_hasOwnerNumber = false;
}

void CQvDbActivityMark::CopyFromRecord(const CQvActivityMarkData& record)
{
    ForgetOwner();
    m_dRadius = record.m_dSize;
    m_strText = record.m_strAm;
    m_ptPosition = record.m_ptAm;
    m_hOwner = record.m_hOwner;
    m_nKind = record.m_nKind;
    m_bVisible = record.m_bVisible;
    m_bSuppressed = record.m_bSuppressed;
    m_bEraseAllowed = record.m_bEraseAllowed;
}

void CQvDbActivityMark::CopyToRecord(CQvActivityMarkData& record) const
{
    record.m_dSize = m_dRadius;
    record.m_strAm = m_strText;
    record.m_ptAm = m_ptPosition;
    record.m_hOwner = m_hOwner;
    record.m_nKind = m_nKind;
    record.m_bVisible = m_bVisible;
    record.m_bSuppressed = m_bSuppressed;
    record.m_bEraseAllowed = m_bEraseAllowed;
}

CQvDbActivityMark* CQvDbActivityMark::CreateFromRecord(const CQvActivityMarkData& record)
{
    auto* mark = new CQvDbActivityMark();
    mark->CopyFromRecord(record);
    return mark;
}

Adesk::Boolean CQvDbActivityMark::subWorldDraw(AcGiWorldDraw* mode)
{
    if (m_bVisible == 0 || mode == nullptr)
        return Adesk::kTrue;
    try {
        DrawMark(mode);
    } catch (const std::exception&) {
        return Adesk::kFalse;
    }
    return Adesk::kTrue;
}

// The text is centred on the estimate that a character is h / phi wide.
void CQvDbActivityMark::DrawMark(AcGiWorldDraw* mode) const
{
    mode->subEntityTraits().setColor(7);
    mode->geometry().circle(m_ptPosition, m_dRadius, AcGeVector3d::kZAxis);
    const double height = 1.1 * m_dRadius;
    const CString letter = GetMarkText();
    const AcGePoint3d at(m_ptPosition.x - 0.5 * letter.GetLength() * height / kGoldenRatio,
                         m_ptPosition.y - 0.5 * height, 0.0);
    mode->subEntityTraits().setColor(3);
    mode->geometry().text(at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, height, 1.0, 0.0, letter.GetString());
}

Acad::ErrorStatus CQvDbActivityMark::subErase(bool) { return Acad::eOk; }

Acad::ErrorStatus CQvDbActivityMark::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeBool(m_bVisible != 0);
    filer->writeBool(m_nKind != 0);
    filer->writeBool(m_bSuppressed != 0);
    filer->writeDouble(m_dRadius);
    filer->writePoint3d(m_ptPosition);
    // Without its "$" the text would read back as the older form.
    const CString text = m_strText.Left(1) == L"$" ? m_strText : L"$" + m_strText;
    filer->writeString(text.GetString());
    filer->writeHandle(m_hOwner);
    filer->writeUInt16(kVersion);
    filer->writeBool(m_bEraseAllowed != 0);
    return filer->filerStatus();
}

Acad::ErrorStatus CQvDbActivityMark::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = ReadEntityFields(filer, L"error dwginfields a1");
    if (status != Acad::eOk)
        return status;
    ForgetOwner();
    bool visible = false, kind = false, suppressed = false;
    filer->readBool(&visible);
    filer->readBool(&kind);
    filer->readBool(&suppressed);
    filer->readDouble(&m_dRadius);
    filer->readPoint3d(&m_ptPosition);
    CString text;
    filer->readString(text);
    filer->readHandle(&m_hOwner);
    m_bVisible = visible ? 1 : 0;
    m_nKind = kind ? 1 : 0;
    m_bSuppressed = suppressed ? 1 : 0;
    if (text.Left(1) != L"$") {
        SetMarkText(text); // the older form ends here
        return filer->filerStatus();
    }
    m_strText = text;
    bool eraseAllowed = false;
    filer->readUInt16(&m_nVersion);
    filer->readBool(&eraseAllowed);
    m_bEraseAllowed = eraseAllowed ? 1 : 0;
    return filer->filerStatus();
}

void CQvDbActivityMark::GetOwnerId(AcDbObjectId& id) const
{
    id.setNull();
    if (m_pManager == nullptr)
        return;
    AcDbDatabase* db = m_pManager->database();
    if (m_ownerId.isNull() || m_ownerId.database() != db || m_ownerId.handle() != m_hOwner) {
        QvFun::cad::Handle2Id(db, m_hOwner, m_ownerId);
        if (m_ownerId.isNull())
            return;
    }
    id = m_ownerId;
}

int CQvDbActivityMark::IsOwnerCurve() const
{
    AcDbObjectId id;
    GetOwnerId(id);
    if (QvFun::ent::IsObjectValid(id) == 0)
        return 0;
    TQvAcDbOpenAcTion<AcDbCurve> open;
    AcDbCurve* curve = nullptr;
    return open.OpenObject(curve, id, AcDb::kForRead, false, kSource, 349) == Acad::eOk ? 1 : 0;
}

int CQvDbActivityMark::RefreshLetter()
{
    AcDbObjectId id;
    GetOwnerId(id);
    if (id.isNull())
        return 0;
    CAmLineChanges& changes = CAmLineChanges::Of(id.database());
    if (!m_hasOwnerNumber || !changes.IsCurrent(m_numberStamp)) {
        m_numberStamp = changes.Watch(id);
        CQVEntBase tag;
        m_hasOwnerNumber = tag.ReadAll(id) != 0;
        if (!m_hasOwnerNumber)
            return 0;
        m_ownerText = L"$" + tag.GetAxisNum();
    }
    if (m_strText != m_ownerText)
        m_strText = m_ownerText;
    return 1;
}

int CQvDbActivityMark::UpdateMarkForView(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight, double size)
{
    if (RefreshLetter() == 0) {
        m_bVisible = 0; // a symbol that names no readable line shows nothing
        return 0;
    }
    m_dRadius = size;
    m_bVisible = PlaceBy(lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y);
    return 1;
}

void CQvDbActivityMark::UpdateMarkForCurrentView()
{
    if (m_bSuppressed != 0 || RefreshLetter() == 0)
        return;
    const CDocData& view = CDocData::Current();
    m_dRadius = (view.m_ptViewMax.y - view.m_ptViewMin.y) / 50.0;
    m_bVisible = PlaceBy(view.m_ptViewMin.x, view.m_ptViewMax.x, view.m_ptViewMin.y, view.m_ptViewMax.y);
}

void CQvDbActivityMark::SetSuppressed(int suppressed)
{
    m_bSuppressed = suppressed;
    if (suppressed == 0)
        UpdateMarkForCurrentView();
    else
        m_bVisible = 0;
}

int CQvDbActivityMark::PlaceBy(double x0, double x1, double y0, double y1)
{
    return m_nKind != 0 ? PlaceOnArcGrid(x0, x1, y0, y1) : PlaceOnLine(x0, x1, y0, y1);
}

int CQvDbActivityMark::PlaceOnLine(double x0, double x1, double y0, double y1)
{
    AcDbObjectId id;
    GetOwnerId(id);
    TQvAcDbOpenAcTion<AcDbLine> open;
    AcDbLine* line = nullptr;
    if (open.OpenObject(line, id, AcDb::kForRead, false, kSource, 435) != Acad::eOk)
        return 0;
    const AcGePoint3d a = line->startPoint(), b = line->endPoint();
    open.CloseAction();
    return PlaceSegment(a, b, x0, x1, y0, y1);
}

int CQvDbActivityMark::PlaceOnArcGrid(double x0, double x1, double y0, double y1)
{
    AcDbObjectId id;
    GetOwnerId(id);
    TQvAcDbOpenAcTion<AcDbCurve> open;
    AcDbCurve* curve = nullptr;
    if (open.OpenObject(curve, id, AcDb::kForRead, false, kSource, 799) != Acad::eOk)
        return 0;
    if (const AcDbLine* line = AcDbLine::cast(curve)) {
        const AcGePoint3d a = line->endPoint(), b = line->startPoint();
        open.CloseAction();
        return PlaceSegment(a, b, x0, x1, y0, y1);
    }
    const AcDbArc* arc = AcDbArc::cast(curve);
    if (arc == nullptr)
        return 0; // no other curve is made an axis line
    const AcGePoint3d center = arc->center();
    const double radius = arc->radius(), startAngle = arc->startAngle(), endAngle = arc->endAngle();
    AcGePoint3d start;
    arc->getStartPoint(start);
    open.CloseAction();
    return PlaceOnArc(center, radius, startAngle, endAngle, start, x0, x1, y0, y1);
}

int CQvDbActivityMark::PlaceSegment(const AcGePoint3d& a, const AcGePoint3d& b, double x0, double x1, double y0,
                                    double y1)
{
    return CAmPlacement(x0, x1, y0, y1, m_dRadius).PlaceSegment(a, b, m_ptPosition);
}

int CQvDbActivityMark::PlaceOnArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                                  const AcGePoint3d& start, double x0, double x1, double y0, double y1)
{
    return CAmPlacement(x0, x1, y0, y1, m_dRadius)
        .PlaceOnArc(center, radius, startAngle, endAngle, start, m_ptPosition);
}

int CQvDbActivityMark::SectorOf(const AcGeVector3d& direction) { return CAmPlacement::SectorOf(direction); }
