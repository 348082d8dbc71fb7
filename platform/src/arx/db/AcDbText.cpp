#include "arx/db/AcDbText.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/db/ResBuf.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbText, AcDbEntity, 0, 0, 0, TEXT, AutoCAD)

AcDbText::AcDbText() = default;

AcDbText::AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style, double height, double rotation)
    : m_position(position),
      m_alignment(position),
      m_text(text == nullptr ? L"" : text),
      m_style(style),
      m_height(height < 0.0 ? 0.0 : height),
      m_rotation(rotation)
{
}

AcDbText::~AcDbText() = default;

AcGePoint3d AcDbText::position() const
{
    assertReadEnabled();
    return m_position;
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

AcGePoint3d AcDbText::alignmentPoint() const
{
    assertReadEnabled();
    return m_alignment;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point)
{
    if (isDefaultAlignment())
        return Acad::eNotApplicable;
    assertWriteEnabled();
    m_alignment = point;
    return Acad::eOk;
}

bool AcDbText::isDefaultAlignment() const
{
    assertReadEnabled();
    return m_horizontal == AcDb::kTextLeft && m_vertical == AcDb::kTextBase;
}

AcDb::TextHorzMode AcDbText::horizontalMode() const
{
    assertReadEnabled();
    return m_horizontal;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode)
{
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_horizontal = mode;
    return Acad::eOk;
}

AcDb::TextVertMode AcDbText::verticalMode() const
{
    assertReadEnabled();
    return m_vertical;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode)
{
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_vertical = mode;
    return Acad::eOk;
}

wchar_t* AcDbText::textString() const
{
    assertReadEnabled();
    return acutNewString(m_text.GetString());
}

const wchar_t* AcDbText::textStringConst() const
{
    assertReadEnabled();
    return m_text.GetString();
}

Acad::ErrorStatus AcDbText::setTextString(const wchar_t* text)
{
    assertWriteEnabled();
    m_text = text == nullptr ? L"" : text;
    return Acad::eOk;
}

AcDbObjectId AcDbText::textStyle() const
{
    assertReadEnabled();
    return m_style;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    assertWriteEnabled();
    m_style = style;
    return Acad::eOk;
}

double AcDbText::height() const
{
    assertReadEnabled();
    return m_height;
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    if (!(height >= 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_height = height;
    return Acad::eOk;
}

double AcDbText::rotation() const
{
    assertReadEnabled();
    return m_rotation;
}

Acad::ErrorStatus AcDbText::setRotation(double rotation)
{
    assertWriteEnabled();
    m_rotation = rotation;
    return Acad::eOk;
}

double AcDbText::widthFactor() const
{
    assertReadEnabled();
    return m_widthFactor;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor)
{
    if (!(factor > 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_widthFactor = factor;
    return Acad::eOk;
}

double AcDbText::oblique() const
{
    assertReadEnabled();
    return m_oblique;
}

Acad::ErrorStatus AcDbText::setOblique(double angle)
{
    assertWriteEnabled();
    m_oblique = angle;
    return Acad::eOk;
}

double AcDbText::thickness() const
{
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbText::setThickness(double thickness)
{
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbText::normal() const
{
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

bool AcDbText::isMirroredInX() const
{
    assertReadEnabled();
    return (m_generation & kMirroredInX) != 0;
}

Acad::ErrorStatus AcDbText::mirrorInX(bool mirror)
{
    assertWriteEnabled();
    m_generation = mirror ? (m_generation | kMirroredInX) : (m_generation & ~kMirroredInX);
    return Acad::eOk;
}

bool AcDbText::isMirroredInY() const
{
    assertReadEnabled();
    return (m_generation & kMirroredInY) != 0;
}

Acad::ErrorStatus AcDbText::mirrorInY(bool mirror)
{
    assertWriteEnabled();
    m_generation = mirror ? (m_generation | kMirroredInY) : (m_generation & ~kMirroredInY);
    return Acad::eOk;
}

// The baseline direction in world coordinates.
AcGeVector3d AcDbText::direction() const
{
    return AcGeMatrix3d::planeToWorld(m_normal) * AcGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0.0);
}

double AcDbText::approximateWidth() const
{
    double ems = 0.0;
    for (int i = 0; i < m_text.GetLength(); ++i)
        ems += m_text[i] >= 0x2E80 ? 1.0 : 0.6;
    return ems * m_height * m_widthFactor;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!xform.isUniScaledOrtho())
        return Acad::eNotApplicable;
    const AcGeVector3d newDirection = xform * direction();
    const double scale = xform.scale();
    m_position.transformBy(xform);
    m_alignment.transformBy(xform);
    m_height *= scale;
    m_thickness *= scale;
    m_normal = (xform * m_normal).normal();
    const AcGeVector3d inPlane = AcGeMatrix3d::worldToPlane(m_normal) * newDirection;
    m_rotation = std::atan2(inPlane.y, inPlane.x);
    if (xform.det() < 0.0)
        m_generation ^= kMirroredInX;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const
{
    const bool byBaseline = m_horizontal == AcDb::kTextAlign || m_horizontal == AcDb::kTextFit;
    const bool byPosition = byBaseline || (m_horizontal == AcDb::kTextLeft && m_vertical == AcDb::kTextBase);
    const double width = byBaseline ? m_position.distanceTo(m_alignment) : approximateWidth();
    double left = 0.0;
    if (m_horizontal == AcDb::kTextCenter || m_horizontal == AcDb::kTextMid)
        left = -width / 2.0;
    else if (m_horizontal == AcDb::kTextRight)
        left = -width;
    double bottom = 0.0;
    if (m_vertical == AcDb::kTextVertMid || m_horizontal == AcDb::kTextMid)
        bottom = -m_height / 2.0;
    else if (m_vertical == AcDb::kTextTop)
        bottom = -m_height;
    const AcGePoint3d anchor = byPosition ? m_position : m_alignment;
    const AcGeVector3d along = direction();
    const AcGeVector3d up = m_normal.crossProduct(along);
    extents = AcDbExtents();
    for (double x : {left, left + width})
        for (double y : {bottom, bottom + m_height})
            extents.addPoint(anchor + along * x + up * y);
    return Acad::eOk;
}

void AcDbText::subAddedToDatabase(AcDbDatabase* database)
{
    AcDbEntity::subAddedToDatabase(database);
    if (m_style.isNull())
        m_style = database->textstyle();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 horizontal = 0;
    Adesk::Int16 vertical = 0;
    Adesk::Int16 generation = 0;
    filer->readPoint3d(&m_position);
    filer->readPoint3d(&m_alignment);
    filer->readString(m_text);
    filer->readHardPointerId(&m_style);
    filer->readDouble(&m_height);
    filer->readDouble(&m_rotation);
    filer->readDouble(&m_widthFactor);
    filer->readDouble(&m_oblique);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    filer->readInt16(&generation);
    filer->readInt16(&horizontal);
    filer->readInt16(&vertical);
    m_generation = generation;
    m_horizontal = static_cast<AcDb::TextHorzMode>(horizontal);
    m_vertical = static_cast<AcDb::TextVertMode>(vertical);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(m_position);
    filer->writePoint3d(m_alignment);
    filer->writeString(m_text.GetString());
    filer->writeHardPointerId(m_style);
    filer->writeDouble(m_height);
    filer->writeDouble(m_rotation);
    filer->writeDouble(m_widthFactor);
    filer->writeDouble(m_oblique);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    filer->writeInt16(static_cast<Adesk::Int16>(m_generation));
    filer->writeInt16(static_cast<Adesk::Int16>(m_horizontal));
    filer->writeInt16(static_cast<Adesk::Int16>(m_vertical));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (!in.enter(L"AcDbText"))
        return in.status();
    readFirstPart(in);
    // The vertical mode follows a second marker of the same subclass.
    if (in.enterIfPresent(L"AcDbText"))
        readSecondPart(in);
    return in.status();
}

void AcDbText::readFirstPart(DxfFieldReader& in)
{
    AcGePoint3d ocsPosition;
    AcGePoint3d ocsAlignment;
    bool alignmentRead = false;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 39:
            m_thickness = item.real;
            break;
        case 10:
            ocsPosition = item.point;
            break;
        case 40:
            if (!(item.real >= 0.0))
                in.fail(item, L"negative height");
            m_height = item.real;
            break;
        case 1:
            m_text = item.text;
            break;
        case 50:
            m_rotation = DxfFieldReader::radians(item);
            break;
        case 41:
            if (!(item.real > 0.0))
                in.fail(item, L"width factor not positive");
            m_widthFactor = item.real;
            break;
        case 51:
            m_oblique = DxfFieldReader::radians(item);
            break;
        case 7:
            if (in.database() != nullptr)
                m_style = DxfFieldReader::recordId(in.database()->textStyleTableId(), item.text);
            break;
        case 71:
            m_generation = static_cast<int>(item.integer);
            break;
        case 72:
            if (item.integer < AcDb::kTextLeft || item.integer > AcDb::kTextFit)
                in.fail(item, L"unknown horizontal mode");
            else
                m_horizontal = static_cast<AcDb::TextHorzMode>(item.integer);
            break;
        case 11:
            ocsAlignment = item.point;
            alignmentRead = true;
            break;
        case 210:
            in.readNormal(item, m_normal);
            break;
        default:
            in.keep();
            break;
        }
    }
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    m_position = toWorld * ocsPosition;
    m_alignment = alignmentRead ? toWorld * ocsAlignment : m_position;
}

void AcDbText::readSecondPart(DxfFieldReader& in)
{
    for (ResItem item; in.next(item);) {
        if (item.code != 73) {
            in.keep();
        } else if (item.integer < AcDb::kTextBase || item.integer > AcDb::kTextTop) {
            in.fail(item, L"unknown vertical mode");
        } else {
            m_vertical = static_cast<AcDb::TextVertMode>(item.integer);
        }
    }
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(m_normal);
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
    if (m_thickness != 0.0)
        filer->writeDouble(39, m_thickness);
    filer->writePoint3d(10, toPlane * m_position);
    filer->writeDouble(40, m_height);
    filer->writeString(1, m_text);
    if (m_rotation != 0.0)
        filer->writeDouble(50, DxfFieldReader::degrees(m_rotation));
    if (m_widthFactor != 1.0)
        filer->writeDouble(41, m_widthFactor);
    if (m_oblique != 0.0)
        filer->writeDouble(51, DxfFieldReader::degrees(m_oblique));
    const CString style = DxfFieldReader::recordName(m_style);
    if (!style.IsEmpty())
        filer->writeString(7, style);
    if (m_generation != 0)
        filer->writeInt16(71, static_cast<Adesk::Int16>(m_generation));
    if (m_horizontal != AcDb::kTextLeft)
        filer->writeInt16(72, static_cast<Adesk::Int16>(m_horizontal));
    if (!isDefaultAlignment())
        filer->writePoint3d(11, toPlane * m_alignment);
    if (m_normal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, m_normal);
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
    if (m_vertical != AcDb::kTextBase)
        filer->writeInt16(73, static_cast<Adesk::Int16>(m_vertical));
    return filer->filerStatus();
}
