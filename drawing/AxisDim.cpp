#include "drawing/AxisDim.h"

#include "arxbase/QvCheck.h"
#include "base/QvCommon.h"
#include "cadbase/GeBorder.h"
#include "vemo/QvGiOpr.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/rx/AcRxDictionary.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace {

const wchar_t* const kClassName = L"CAxisDim";

AcRxClass* g_desc = nullptr;

AcRxObject* makeAxisDim() { return new CAxisDim(); }

bool isFinitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

AcGeVector3d flat(const AcGeVector3d& v) { return AcGeVector3d(v.x, v.y, 0.0); }

// The centre of the arc of a bulge: off the chord's middle to the left of
// travel for a counter-clockwise arc of less than half a turn.
AcGePoint3d arcCenter(const CGeBorder& border)
{
    const AcGePoint3d& a = border.GetPointBegin();
    const AcGePoint3d& b = border.GetPointEnd();
    const double bulge = border.GetBulge();
    const double offset = (1.0 - bulge * bulge) / (4.0 * bulge); // of the chord's length
    const double dx = b.x - a.x, dy = b.y - a.y;
    return AcGePoint3d(0.5 * (a.x + b.x) - offset * dy, 0.5 * (a.y + b.y) + offset * dx, a.z);
}

// Whether the matrix turns the XY plane over (negative determinant of its
// xy block).
bool mirrorsPlane(const AcGeMatrix3d& xform) { return xform(0, 0) * xform(1, 1) - xform(0, 1) * xform(1, 0) < 0.0; }

} // namespace

AcRxClass* CAxisDim::desc()
{
    if (g_desc == nullptr)
        g_desc = AcRxClass::cast(acrxClassDictionary->at(kClassName));
    return g_desc;
}

CAxisDim* CAxisDim::cast(const AcRxObject* object)
{
    return object != nullptr && object->isKindOf(CAxisDim::desc())
               ? static_cast<CAxisDim*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* CAxisDim::isA() const { return CAxisDim::desc(); }

void CAxisDim::rxInit() { rxInit(nullptr); }

void CAxisDim::rxInit(AppNameChangeFuncPtr appNameFunc)
{
    const AcRxObject* registered = acrxClassDictionary->at(kClassName);
    if (g_desc != nullptr && registered != nullptr) {
        if (registered != g_desc)
            acrx_abort(L"Class mismatch");
        return;
    }
    g_desc = newAcRxClass(kClassName, L"AcDbEntity", 29, 63, 1, &makeAxisDim, L"AXISDIM", L"Kestrum", appNameFunc);
}

CAxisDim::CAxisDim() = default;

CAxisDim::CAxisDim(const CAxisDim& other) : AcDbEntity() { copyFields(other); }

CAxisDim& CAxisDim::operator=(const CAxisDim& other)
{
    if (this != &other) {
        assertWriteEnabled();
        copyFields(other);
    }
    return *this;
}

CAxisDim::~CAxisDim() = default;

void CAxisDim::copyFields(const CAxisDim& other)
{
    m_isArc = other.m_isArc;
    m_xLine1Point = other.m_xLine1Point;
    m_xLine2Point = other.m_xLine2Point;
    m_centerPoint = other.m_centerPoint;
    m_dimtxt = other.m_dimtxt;
}

AcGePoint3d CAxisDim::xLine1Point() const
{
    assertReadEnabled();
    return m_xLine1Point;
}

void CAxisDim::setXLine1Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_xLine1Point = point;
}

AcGePoint3d CAxisDim::xLine2Point() const
{
    assertReadEnabled();
    return m_xLine2Point;
}

void CAxisDim::setXLine2Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_xLine2Point = point;
}

AcGePoint3d CAxisDim::centerPoint() const
{
    assertReadEnabled();
    return m_centerPoint;
}

void CAxisDim::setCenterPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    m_centerPoint = point;
    m_isArc = 1;
}

void CAxisDim::setPoint(const AcGePoint3d& start, const AcGePoint3d& end)
{
    setXLine1Point(start);
    setXLine2Point(end);
}

void CAxisDim::setPoint(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& center)
{
    setPoint(start, end);
    setCenterPoint(center);
}

int CAxisDim::IsArc() const
{
    assertReadEnabled();
    return m_isArc;
}

void CAxisDim::SetArc(int isArc)
{
    assertWriteEnabled();
    m_isArc = isArc;
}

double CAxisDim::dimtxt() const
{
    assertReadEnabled();
    return m_dimtxt;
}

void CAxisDim::setDimtxt(double height)
{
    assertWriteEnabled();
    m_dimtxt = height;
}

void CAxisDim::setBorder(const CGeBorder& border)
{
    assertWriteEnabled();
    if (!border.IsArc()) {
        setPoint(border.GetPointBegin(), border.GetPointEnd());
        m_isArc = 0;
        return;
    }
    if (border.GetBulge() > 0.0)
        setPoint(border.GetPointBegin(), border.GetPointEnd(), arcCenter(border));
    else
        setPoint(border.GetPointEnd(), border.GetPointBegin(), arcCenter(border));
}

CGeBorder CAxisDim::GetBorder() const
{
    assertReadEnabled();
    if (m_isArc == 0)
        return CGeBorder(m_xLine1Point, m_xLine2Point, 0.0);
    const AcGeVector3d from = flat(m_xLine1Point - m_centerPoint);
    const AcGeVector3d to = flat(m_xLine2Point - m_centerPoint);
    if (from.isZeroLength() || to.isZeroLength())
        return CGeBorder(m_xLine1Point, m_xLine2Point, 0.0);
    const double sweep = from.angleTo(to, AcGeVector3d::kZAxis);
    return CGeBorder(m_xLine1Point, m_xLine2Point, std::tan(sweep / 4.0));
}

bool CAxisDim::isFinite() const
{
    return isFinitePoint(m_xLine1Point) && isFinitePoint(m_xLine2Point) && isFinitePoint(m_centerPoint);
}

Adesk::Boolean CAxisDim::subWorldDraw(AcGiWorldDraw* mode)
{
    assertReadEnabled();
    if (mode == nullptr || !isFinite())
        return Adesk::kTrue;
    try {
        const CGeBorder border = GetBorder();
        const std::unique_ptr<AcDbPolyline> poly(border.GetPoly());
        poly->worldDraw(mode);
        if (!std::isfinite(m_dimtxt) || m_dimtxt < 0.0)
            return Adesk::kTrue;
        CQvGiOpr::TextStyle style;
        style.position = border.GetPointLCent();
        style.direction = border.GetVectorLCent();
        style.align = 0;
        style.mode = 1;
        style.height = m_dimtxt;
        CQvGiOpr::DrawEntText(mode, qvcommon::SimpleStr(border.GetLength(), 3), style, AcGePoint3dArray());
    } catch (const std::exception&) {
        // What was drawn so far stays.
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus CAxisDim::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeUInt16(kVersion);
    filer->writeBool(m_isArc != 0);
    filer->writePoint3d(m_xLine1Point);
    filer->writePoint3d(m_xLine2Point);
    filer->writePoint3d(m_centerPoint);
    filer->writeDouble(m_dimtxt);
    return filer->filerStatus();
}

Acad::ErrorStatus CAxisDim::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (version > kVersion)
        return Acad::eMakeMeProxy;
    if (version == 0)
        return filer->filerStatus();
    bool isArc = false;
    AcGePoint3d start, end, center;
    double height = 0.0;
    filer->readBool(&isArc);
    filer->readPoint3d(&start);
    filer->readPoint3d(&end);
    filer->readPoint3d(&center);
    filer->readDouble(&height);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_isArc = isArc ? 1 : 0;
    m_xLine1Point = start;
    m_xLine2Point = end;
    m_centerPoint = center;
    m_dimtxt = height;
    return Acad::eOk;
}

Acad::ErrorStatus CAxisDim::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(kVersion));
    filer->writeInt16(AcDb::kDxfInt16, m_isArc != 0 ? 1 : 0);
    filer->writePoint3d(AcDb::kDxfXCoord, m_xLine1Point);
    filer->writePoint3d(AcDb::kDxfXCoord, m_xLine2Point);
    filer->writePoint3d(AcDb::kDxfXCoord, m_centerPoint);
    filer->writeDouble(AcDb::kDxfReal, m_dimtxt);
    return filer->filerStatus();
}

Acad::ErrorStatus CAxisDim::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) {
        acutPrintf(L"\nError in DXFIN ");
        return status;
    }
    const int codes[] = {AcDb::kDxfInt16,  AcDb::kDxfInt16,  AcDb::kDxfXCoord,
                         AcDb::kDxfXCoord, AcDb::kDxfXCoord, AcDb::kDxfReal};
    ResItem items[std::size(codes)];
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        const Acad::ErrorStatus read = filer->readItem(items[i]);
        if (read != Acad::eOk || items[i].code != codes[i]) {
            if (read == Acad::eOk)
                filer->pushBackItem();
            filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", codes[i]);
            return filer->filerStatus();
        }
        if (i == 0 && items[0].integer > kVersion) {
            filer->setError(Acad::eMakeMeProxy, L"\nError: AXISDIM version %d is newer than %d",
                            static_cast<int>(items[0].integer), static_cast<int>(kVersion));
            return filer->filerStatus();
        }
    }
    m_isArc = items[1].integer != 0 ? 1 : 0;
    m_xLine1Point = items[2].point;
    m_xLine2Point = items[3].point;
    m_centerPoint = items[4].point;
    m_dimtxt = items[5].real;
    return filer->filerStatus();
}

void CAxisDim::saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType)
{
    AcDbEntity::saveAs(mode, saveType);
    if (saveType != AcDb::kR13Save)
        worldDraw(mode);
}

Acad::ErrorStatus CAxisDim::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    if (QvCheck::IsMatrixNormal(xform) != 1)
        return Acad::eInvalidInput;
    m_xLine1Point.transformBy(xform);
    m_xLine2Point.transformBy(xform);
    m_centerPoint.transformBy(xform);
    // A mirrored counter-clockwise arc runs clockwise: the same arc read
    // counter-clockwise goes from the other end.
    if (m_isArc != 0 && mirrorsPlane(xform))
        std::swap(m_xLine1Point, m_xLine2Point);
    return Acad::eOk;
}

Acad::ErrorStatus CAxisDim::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus CAxisDim::subGetGripPoints(AcDbGripDataPtrArray&, const double, const int, const AcGeVector3d&,
                                             const int) const
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus CAxisDim::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    return AcDbEntity::subGetGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus CAxisDim::subMoveGripPointsAt(const AcDbVoidPtrArray&, const AcGeVector3d&, const int)
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus CAxisDim::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&)
{
    assertWriteEnabled();
    return Acad::eOk;
}

Acad::ErrorStatus CAxisDim::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(m_xLine1Point);
    stretchPoints.append(m_xLine2Point);
    return Acad::eOk;
}

Acad::ErrorStatus CAxisDim::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] == 0)
            m_xLine1Point += offset;
        else if (indices[i] == 1)
            m_xLine2Point += offset;
    }
    return Acad::eOk;
}
