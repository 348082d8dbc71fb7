#include "arx/db/AcDbDimension.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbText.h"
#include "arx/db/DxfFieldReader.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDimension, AcDbEntity)

namespace {

constexpr int kBlockOnlyForThis = 32;
constexpr int kUserTextPosition = 128;
constexpr int kTypeMask = 0x0F;

// A text in the middle of its point, as dimension texts are placed.
AcDbText* newText(const DxfDimensionGeometry::Primitive& p, AcDbObjectId style)
{
    auto* text = new AcDbText(p.points[0], p.text.GetString(), style, p.height, p.rotation);
    text->setHorizontalMode(AcDb::kTextCenter);
    text->setVerticalMode(AcDb::kTextVertMid);
    text->setAlignmentPoint(p.points[0]);
    return text;
}

// A filled triangle as a polyline narrowing from its base to its tip.
AcDbPolyline* newFilledTriangle(const DxfDimensionGeometry::Primitive& p)
{
    const AcGePoint3d base = p.points[1] + (p.points[2] - p.points[1]) * 0.5;
    auto* triangle = new AcDbPolyline();
    triangle->setElevation(p.points[0].z);
    triangle->addVertexAt(0, AcGePoint2d(base.x, base.y), 0.0, p.points[1].distanceTo(p.points[2]), 0.0);
    triangle->addVertexAt(1, AcGePoint2d(p.points[0].x, p.points[0].y), 0.0, 0.0, 0.0);
    return triangle;
}

AcDbEntity* newPiece(const DxfDimensionGeometry::Primitive& p, AcDbDatabase* database, AcDbObjectId textStyle)
{
    using Primitive = DxfDimensionGeometry::Primitive;
    switch (p.type) {
    case Primitive::kLine:
        return new AcDbLine(p.points[0], p.points[1]);
    case Primitive::kArc:
        return new AcDbArc(p.points[0], p.radius, p.startAngle, p.endAngle);
    case Primitive::kSolid:
        return newFilledTriangle(p);
    case Primitive::kInsert: {
        const AcDbObjectId block =
            database != nullptr ? DxfFieldReader::recordId(database->blockTableId(), p.name) : AcDbObjectId();
        auto* insert = new AcDbBlockReference(p.points[0], block);
        insert->setRotation(p.rotation);
        insert->setScaleFactors(AcGeScale3d(p.scale));
        return insert;
    }
    case Primitive::kText:
        return newText(p, textStyle);
    }
    return nullptr;
}

// Where the built geometry places the text, also when none is shown.
AcGePoint3d placedTextPosition(DxfDimensionGeometry::Input input)
{
    if (input.useTextPosition)
        return input.textPosition;
    if (input.text.IsEmpty() || input.text == L" ")
        input.text = L"<>";
    for (const DxfDimensionGeometry::Primitive& p : DxfDimensionGeometry::Build(input))
        if (p.type == DxfDimensionGeometry::Primitive::kText)
            return p.points[0];
    return input.xLine1Point;
}

} // namespace

AcDbDimension::AcDbDimension() = default;

AcDbDimension::~AcDbDimension() = default;

AcDbDimension* AcDbDimension::createForDxfType(int dimensionType)
{
    switch (dimensionType & kTypeMask) {
    case 1:
        return new AcDbAlignedDimension();
    case 5:
        return new AcDb3PointAngularDimension();
    default:
        return nullptr;
    }
}

AcDbObjectId AcDbDimension::dimensionStyle() const
{
    assertReadEnabled();
    return m_dimStyle;
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style)
{
    assertWriteEnabled();
    m_dimStyle = style;
    return Acad::eOk;
}

AcDbObjectId AcDbDimension::dimBlockId() const
{
    assertReadEnabled();
    return m_dimBlock;
}

Acad::ErrorStatus AcDbDimension::setDimBlockId(AcDbObjectId block)
{
    assertWriteEnabled();
    m_dimBlock = block;
    m_dimBlockName.Empty();
    return Acad::eOk;
}

wchar_t* AcDbDimension::dimensionText() const
{
    assertReadEnabled();
    return acutNewString(m_text.GetString());
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const wchar_t* text)
{
    assertWriteEnabled();
    m_text = text == nullptr ? L"" : text;
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::textPosition() const
{
    assertReadEnabled();
    if (m_userTextPosition)
        return m_textPosition;
    return placedTextPosition(geometryInput());
}

bool AcDbDimension::isUsingDefaultTextPosition() const
{
    assertReadEnabled();
    return !m_userTextPosition;
}

AcGeVector3d AcDbDimension::normal() const
{
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::measurement(double& value) const
{
    assertReadEnabled();
    value = measuredValue();
    return Acad::eOk;
}

DimVarSet AcDbDimension::effectiveDimVars() const
{
    AcDbObjectId styleId = m_dimStyle;
    AcDbDatabase* database = blockDatabase();
    if (styleId.isNull() && database != nullptr)
        styleId = database->dimstyle();
    const DimVarSet& overrides = m_overrides.get();
    DimVarSet vars;
    AcDbDimStyleTableRecord* style = nullptr;
    if (!styleId.isNull() && acdbOpenObject(style, styleId, AcDb::kForRead) == Acad::eOk) {
        vars = style->dimVars();
        style->close();
    }
#define QV_DIMENSION_OVERLAY(N, n, code, def) \
    if (overrides.isSet(DimVarSet::k##N))     \
        vars.n = overrides.n;
    QV_DIMVARS_DOUBLE(QV_DIMENSION_OVERLAY)
    QV_DIMVARS_INT(QV_DIMENSION_OVERLAY)
    QV_DIMVARS_BOOL(QV_DIMENSION_OVERLAY)
    QV_DIMVARS_COLOR(QV_DIMENSION_OVERLAY)
    QV_DIMVARS_BLOCK(QV_DIMENSION_OVERLAY)
    QV_DIMVARS_ID(QV_DIMENSION_OVERLAY)
    QV_DIMVARS_STRING(QV_DIMENSION_OVERLAY)
#undef QV_DIMENSION_OVERLAY
    return vars;
}

const DimVarSet& AcDbDimension::dimVarOverrides() const
{
    assertReadEnabled();
    return m_overrides.get();
}

Acad::ErrorStatus AcDbDimension::setBlockOverride(DimVarSet::Var var, DimBlockRef& slot, const DimBlockRef& value)
{
    assertWriteEnabled();
    slot = value;
    m_overrides.edit().markSet(var);
    return Acad::eOk;
}

AcDbDatabase* AcDbDimension::blockDatabase() const
{
    return database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
}

DxfDimensionGeometry::Input AcDbDimension::geometryInput() const
{
    assertReadEnabled();
    DxfDimensionGeometry::Input input;
    fillGeometry(input);
    input.text = m_text;
    input.useTextPosition = m_userTextPosition;
    input.textPosition = m_textPosition;
    input.vars = effectiveDimVars();
    const auto arrowName = [&](const DimBlockRef& ref) {
        return ref.id.isNull() ? ref.name : DxfFieldReader::recordName(ref.id);
    };
    input.arrow1Block = arrowName(input.vars.dimsah ? input.vars.dimblk1 : input.vars.dimblk);
    input.arrow2Block = arrowName(input.vars.dimsah ? input.vars.dimblk2 : input.vars.dimblk);
    return input;
}

double AcDbDimension::measuredValue() const { return DxfDimensionGeometry::Measurement(geometryInput()); }

Acad::ErrorStatus AcDbDimension::subExplode(AcDbVoidPtrArray& entitySet) const
{
    const DxfDimensionGeometry::Input input = geometryInput();
    for (const DxfDimensionGeometry::Primitive& p : DxfDimensionGeometry::Build(input)) {
        if (AcDbEntity* piece = newPiece(p, blockDatabase(), input.vars.dimtxsty)) {
            piece->setColor(p.color);
            entitySet.append(piece);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGeomExtents(AcDbExtents& extents) const
{
    AcDbVoidPtrArray pieces;
    subExplode(pieces);
    AcDbExtents all;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        AcDbExtents part;
        if (piece->getGeomExtents(part) == Acad::eOk)
            all.addExt(part);
        delete piece;
    }
    if (all.isEmpty())
        return Acad::eInvalidExtents;
    extents = all;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!xform.isUniScaledOrtho())
        return Acad::eNotApplicable;
    transformPoints(xform);
    m_textPosition.transformBy(xform);
    m_normal = (xform * m_normal).normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subClose()
{
    if (isWriteEnabled())
        m_overrides.share();
    return AcDbEntity::subClose();
}

void AcDbDimension::subAddedToDatabase(AcDbDatabase* database)
{
    AcDbEntity::subAddedToDatabase(database);
    if (m_dimStyle.isNull())
        m_dimStyle = database->dimstyle();
    resolvePendingHandles();
}

// The "ACAD" data of the overrides: "DSTYLE" { code, value ... }.
resbuf* AcDbDimension::overrideData() const
{
    ResItemList list;
    list.append(ResItem::ofString(AcDb::kDxfRegAppName, L"ACAD"));
    list.append(ResItem::ofString(AcDb::kDxfXdAsciiString, L"DSTYLE"));
    list.append(ResItem::ofString(AcDb::kDxfXdControlString, L"{"));
    m_overrides.get().forEach(true, [&](DimVarSet::Var var) {
        const ResItem value = m_overrides.get().item(var, blockDatabase());
        ResItem pair;
        switch (value.kind()) {
        case ResKind::kReal:
            pair = ResItem::ofReal(AcDb::kDxfXdReal, value.real);
            break;
        case ResKind::kString:
            pair = ResItem::ofString(AcDb::kDxfXdAsciiString, value.text);
            break;
        case ResKind::kName:
            if (value.id.isNull())
                return;
            pair = ResItem::ofString(AcDb::kDxfXdHandle, value.id.handle().asText());
            break;
        default:
            pair = ResItem::ofInt(AcDb::kDxfXdInteger16, value.integer);
            break;
        }
        list.append(ResItem::ofInt(AcDb::kDxfXdInteger16, DimVarSet::dxfCode(var)));
        list.append(pair);
    });
    list.append(ResItem::ofString(AcDb::kDxfXdControlString, L"}"));
    return list.toChain();
}

resbuf* AcDbDimension::xData(const wchar_t* regappName) const
{
    resbuf* stored = AcDbEntity::xData(regappName);
    const bool wantsAcad = regappName == nullptr || CString(L"ACAD").CompareNoCase(regappName) == 0;
    if (!wantsAcad || !m_overrides.get().anySet())
        return stored;
    // The override data leads the "ACAD" data; other applications follow.
    resbuf* overrides = overrideData();
    ResItemList merged(overrides);
    acutRelRb(overrides);
    const ResItemList rest(stored);
    acutRelRb(stored);
    std::vector<ResItem> others;
    bool inAcad = false;
    for (const ResItem& item : rest.items()) {
        if (item.code == AcDb::kDxfRegAppName) {
            inAcad = item.text.CompareNoCase(L"ACAD") == 0;
            if (inAcad)
                continue;
        }
        (inAcad ? merged.items() : others).push_back(item);
    }
    merged.items().insert(merged.items().end(), others.begin(), others.end());
    return merged.toChain();
}

Acad::ErrorStatus AcDbDimension::setXData(const resbuf* xdata)
{
    const ResItemList given(xdata);
    std::vector<ResItem> kept;
    std::vector<ResItem> acad;
    bool hasAcad = false;
    bool inAcad = false;
    for (const ResItem& item : given.items()) {
        if (item.code == AcDb::kDxfRegAppName) {
            inAcad = item.text.CompareNoCase(L"ACAD") == 0;
            hasAcad = hasAcad || inAcad;
        }
        (inAcad && item.code != AcDb::kDxfRegAppName ? acad : kept).push_back(item);
    }
    if (!hasAcad)
        return AcDbEntity::setXData(xdata);
    DimVarSet overrides;
    PendingHandles pending;
    takeOverrideData(acad, overrides, pending);
    // The rest of the "ACAD" data stays where its application name was.
    ResItemList list;
    for (const ResItem& item : kept) {
        list.append(item);
        if (item.code == AcDb::kDxfRegAppName && item.text.CompareNoCase(L"ACAD") == 0) {
            list.items().insert(list.items().end(), acad.begin(), acad.end());
            acad.clear();
        }
    }
    resbuf* rebuilt = list.toChain();
    const Acad::ErrorStatus status = AcDbEntity::setXData(rebuilt);
    acutRelRb(rebuilt);
    if (status != Acad::eOk)
        return status;
    m_overrides.edit() = overrides;
    m_pendingHandles = pending;
    return Acad::eOk;
}

// Takes the "DSTYLE" section out of the "ACAD" groups into the overrides;
// false (groups unchanged) when there is no well-formed one.
bool AcDbDimension::takeOverrideData(std::vector<ResItem>& acadItems, DimVarSet& overrides,
                                     PendingHandles& pending) const
{
    std::size_t open = 0;
    while (open + 1 < acadItems.size() &&
           !(acadItems[open].code == AcDb::kDxfXdAsciiString && acadItems[open].text == L"DSTYLE" &&
             acadItems[open + 1].code == AcDb::kDxfXdControlString && acadItems[open + 1].text == L"{"))
        ++open;
    std::size_t close = open + 2;
    while (close < acadItems.size() &&
           !(acadItems[close].code == AcDb::kDxfXdControlString && acadItems[close].text == L"}"))
        ++close;
    if (open + 1 >= acadItems.size() || close >= acadItems.size())
        return false;
    for (std::size_t i = open + 2; i + 1 < close; i += 2) {
        const ResItem& code = acadItems[i];
        const ResItem& value = acadItems[i + 1];
        DimVarSet::Var var;
        if (code.code != AcDb::kDxfXdInteger16 || !DimVarSet::varOfCode(static_cast<int>(code.integer), var))
            continue;
        const int dxfCode = static_cast<int>(code.integer);
        switch (value.code) {
        case AcDb::kDxfXdReal:
            overrides.setFromItem(ResItem::ofReal(dxfCode, value.real));
            break;
        case AcDb::kDxfXdInteger16:
            overrides.setFromItem(ResItem::ofInt(dxfCode, value.integer));
            break;
        case AcDb::kDxfXdAsciiString:
            overrides.setFromItem(ResItem::ofString(dxfCode, value.text));
            break;
        case AcDb::kDxfXdHandle: {
            AcDbObjectId id;
            AcDbDatabase* db = database();
            if (db == nullptr) {
                pending.emplace_back(var, value.text);
                overrides.markSet(var);
            } else if (db->getAcDbObjectId(id, false, AcDbHandle(value.text.GetString())) == Acad::eOk) {
                overrides.setFromItem(ResItem::ofId(dxfCode, id));
            }
            break;
        }
        default:
            break;
        }
    }
    acadItems.erase(acadItems.begin() + static_cast<long>(open), acadItems.begin() + static_cast<long>(close) + 1);
    return true;
}

void AcDbDimension::resolvePendingHandles()
{
    AcDbDatabase* db = database();
    for (const auto& [var, handle] : m_pendingHandles) {
        AcDbObjectId id;
        if (db != nullptr && db->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) == Acad::eOk)
            m_overrides.edit().setFromItem(ResItem::ofId(DimVarSet::dxfCode(var), id));
    }
    m_pendingHandles.clear();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 attachment = 0;
    filer->readHardPointerId(&m_dimStyle);
    filer->readHardPointerId(&m_dimBlock);
    filer->readString(m_dimBlockName);
    filer->readString(m_text);
    filer->readPoint3d(&m_textPosition);
    filer->readBool(&m_userTextPosition);
    filer->readDouble(&m_textRotation);
    filer->readDouble(&m_horizontalRotation);
    filer->readInt16(&attachment);
    filer->readVector3d(&m_normal);
    m_attachment = attachment;
    m_overrides.edit().dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeHardPointerId(m_dimStyle);
    filer->writeHardPointerId(m_dimBlock);
    filer->writeString(m_dimBlockName.GetString());
    filer->writeString(m_text.GetString());
    filer->writePoint3d(m_textPosition);
    filer->writeBool(m_userTextPosition);
    filer->writeDouble(m_textRotation);
    filer->writeDouble(m_horizontalRotation);
    filer->writeInt16(static_cast<Adesk::Int16>(m_attachment));
    filer->writeVector3d(m_normal);
    m_overrides.get().dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    DxfFieldReader in(filer);
    if (in.enter(L"AcDbDimension"))
        readDimensionGroups(in);
    return in.status();
}

void AcDbDimension::readDimensionGroups(DxfFieldReader& in)
{
    AcDbDatabase* db = in.database();
    AcGePoint3d ocsText;
    for (ResItem item; in.next(item);) {
        switch (item.code) {
        case 2:
            m_dimBlockName = item.text;
            m_dimBlock = db != nullptr ? DxfFieldReader::recordId(db->blockTableId(), item.text) : AcDbObjectId();
            if (!m_dimBlock.isNull())
                m_dimBlockName.Empty();
            break;
        case 10:
            setDefinitionPoint(item.point);
            break;
        case 11:
            ocsText = item.point;
            break;
        case 70:
            if ((item.integer & kTypeMask) != dimensionType())
                in.fail(item, L"dimension type of another class");
            m_userTextPosition = (item.integer & kUserTextPosition) != 0;
            break;
        case 71:
            m_attachment = static_cast<int>(item.integer);
            break;
        case 72:
        case 41:
        case 42:
            break;
        case 1:
            m_text = item.text;
            break;
        case 53:
            m_textRotation = DxfFieldReader::radians(item);
            break;
        case 51:
            m_horizontalRotation = DxfFieldReader::radians(item);
            break;
        case 210:
            in.readNormal(item, m_normal);
            break;
        case 3:
            if (db != nullptr)
                m_dimStyle = DxfFieldReader::recordId(db->dimStyleTableId(), item.text);
            break;
        default:
            in.keep();
            break;
        }
    }
    m_textPosition = AcGeMatrix3d::planeToWorld(m_normal) * ocsText;
}

Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbDimension");
    const CString blockName = m_dimBlock.isNull() ? m_dimBlockName : DxfFieldReader::recordName(m_dimBlock);
    if (!blockName.IsEmpty())
        filer->writeString(2, blockName);
    const DxfDimensionGeometry::Input geometry = geometryInput(); // built once for both text place and measure
    filer->writePoint3d(10, definitionPoint());
    filer->writePoint3d(11, AcGeMatrix3d::worldToPlane(m_normal) * placedTextPosition(geometry));
    const int flags = dimensionType() | kBlockOnlyForThis | (m_userTextPosition ? kUserTextPosition : 0);
    filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
    filer->writeInt16(71, static_cast<Adesk::Int16>(m_attachment));
    filer->writeDouble(42, DxfDimensionGeometry::Measurement(geometry));
    if (!m_text.IsEmpty())
        filer->writeString(1, m_text);
    if (m_textRotation != 0.0)
        filer->writeDouble(53, DxfFieldReader::degrees(m_textRotation));
    if (m_horizontalRotation != 0.0)
        filer->writeDouble(51, DxfFieldReader::degrees(m_horizontalRotation));
    if (m_normal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, m_normal);
    // The style the geometry is drawn with: without one of its own, the drawing's current one.
    AcDbObjectId styleId = m_dimStyle;
    if (styleId.isNull() && blockDatabase() != nullptr)
        styleId = blockDatabase()->dimstyle();
    const CString styleName = DxfFieldReader::recordName(styleId);
    filer->writeString(3, styleName.IsEmpty() ? CString(L"Standard") : styleName);
    return filer->filerStatus();
}
