#include "drawing/QVAxis.h"

#include "drawing/NewObject.h"
#include "drawing/QVArc.h"
#include "drawing/QVAxisLine.h"
#include "drawing/QVDimension.h"
#include "drawing/QVDimensionLine.h"
#include "drawing/QVEntBase.h"
#include "drawing/QVLine.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/AxisXML_Arc.h"
#include "grid/AxisXML_Line.h"
#include "grid/GeAxis_Arc.h"
#include "grid/GeAxis_Line.h"
#include "grid/ResbufHolder.h"

#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "project/AccessProject_LayerInfoTable.h"
#include "vemo/QvDrag.h"
#include "vemo/QvFunPoint.h"

#include "arx/AdsTypes.h"
#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLinetypeTable.h"
#include "arx/db/ResBuf.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"
#include "win/Guid.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int kAxisLayerCode = 1001;
constexpr double kDimensionOffset = 500.0;
constexpr double kBubbleReach = 550.0;
constexpr double kRadialReach = 2200.0;

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

AcGeVector3d unit(const AcGeVector3d& v)
{
    AcGeVector3d u = v;
    u.normalize();
    return u;
}

// The side a chain is laid out to: a quarter turn of the chain direction,
// left for the upper bays and left depths, right for the lower bays, the
// right depths and the radial depths; none for anything else.
AcGeVector3d chainOffset(const AcGeVector3d& dir, int kind)
{
    switch (kind) {
    case CGeAxis::kUpperBay:
    case CGeAxis::kLeftDepth:
        return AcGeVector3d(-dir.y, dir.x, dir.z);
    case CGeAxis::kLowerBay:
    case CGeAxis::kRightDepth:
    case CGeAxis::kRadialGroup:
        return AcGeVector3d(dir.y, -dir.x, dir.z);
    default:
        return AcGeVector3d(0.0, 0.0, 0.0);
    }
}

AcGePoint3d onCircle(const AcGePoint3d& centre, double radius, double angle)
{
    return centre + AcGeVector3d(radius * std::cos(angle), radius * std::sin(angle), 0.0);
}

// The entities of the database's model space that the test accepts, in
// creation order. RTNORM when any did, else RTERROR, as a selection answers.
int collectInModelSpace(AcDbDatabase* db, const std::function<bool(const AcDbEntity&)>& accepts, AcDbObjectIdArray& ids)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!it)
        return RTERROR;
    int found = 0;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (it->getEntityId(id) != Acad::eOk ||
            open.OpenEntity(entity, id, AcDb::kForRead, false, L"" __FILE__, __LINE__) != Acad::eOk)
            continue;
        if (accepts(*entity)) {
            ids.append(id);
            ++found;
        }
    }
    return found > 0 ? RTNORM : RTERROR;
}

// Application and layer names compare without regard to case, as the host's do.
bool hasXDataOf(const AcDbEntity& entity, const CString& app)
{
    const CResbufHolder xdata(entity.xData(app.GetString()));
    return xdata.get() != nullptr;
}

bool isOnLayer(const AcDbEntity& entity, const CString& layer) { return entity.layer().CompareNoCase(layer) == 0; }

void eraseAll(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId& id : ids) {
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (open.OpenEntity(entity, id, AcDb::kForWrite, false, L"" __FILE__, __LINE__) == Acad::eOk)
            entity->erase();
    }
}

} // namespace

CQVAxis::CQVAxis() { InitLayerNames(); }

CQVAxis::CQVAxis(CAxisXML* definition) : m_pDefinition(definition) { InitLayerNames(); }

CQVAxis::~CQVAxis() = default;

void CQVAxis::InitLayerNames()
{
    m_strGridId = L"QVAxis";
    m_strTagText = L"AXIS_A001";
    CString name;
    int colour = 0;
    int lineWeight = 0;
    CString lineType;
    int plottable = 0;
    {
        CAccessProject_LayerInfoTable table;
        table.GetLayerInfo(kAxisLayerCode, name, colour, lineWeight, lineType, plottable,
                           CAccessProject_LayerInfoTable::kWholeProject);
    }
    m_strAxisLayer = name;
    m_strDimLayer = name + L"dim";
    m_strAidLayer = name + L"Aid";
    m_nColour = colour;
}

CString CQVAxis::GetAxisLayer() const { return m_strAxisLayer; }

CString CQVAxis::GetDimLayer() const { return m_strDimLayer; }

CString CQVAxis::GetAidLayer() const { return m_strAidLayer; }

int CQVAxis::CreateGridLayers(AcDbDatabase* db)
{
    const int dim = MakeLayer(db, m_strDimLayer, m_nColour, 0);
    const int axis = MakeLayer(db, m_strAxisLayer, m_nColour, 0);
    const int aid = MakeLayer(db, m_strAidLayer, m_nColour, 0);
    return dim && axis && aid ? 1 : 0;
}

int CQVAxis::CreateLayer(CString name, int colour, int flag)
{
    return MakeLayer(workingDatabase(), name, colour, flag) ? RTNORM : RTERROR;
}

int CQVAxis::MakeLayer(AcDbDatabase* db, const CString& name, int colour, int flag)
{
    if (db == nullptr)
        return 0;
    // A layer takes a colour index 1 to 255; anything else in the project
    // gets the host's default colour of a new layer.
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colour >= 1 && colour <= 255 ? colour : 7));
    AcDbObjectId layerId;
    return QvLayer::CreateNewLayer(db, name, color, FindLinetype(db), layerId, flag);
}

AcDbObjectId CQVAxis::FindLinetype(AcDbDatabase* db) const
{
    AcDbObjectId id;
    TQvAcDbOpenAcTion<AcDbLinetypeTable> open;
    AcDbLinetypeTable* table = nullptr;
    if (m_strLinetype.IsEmpty() ||
        open.OpenObject(table, db->linetypeTableId(), AcDb::kForRead, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return id;
    if (table->getAt(m_strLinetype, id) != Acad::eOk)
        id.setNull();
    return id;
}

CString CQVAxis::NewGridId()
{
    GUID guid;
    RPC_WSTR text = nullptr;
    if (CoCreateGuid(&guid) != 0 || UuidToStringW(&guid, &text) != RPC_S_OK)
        return CString();
    m_strGridId = text;
    RpcStringFreeW(&text);
    return m_strGridId;
}

int CQVAxis::SetInsertPoint(const AcGePoint3d& point)
{
    m_ptInsert = point;
    m_nInsertPointSet = 1;
    return 1;
}

int CQVAxis::DrawGrid(AcDbObjectIdArray& drawn, int noDrag)
{
    if (m_pDefinition == nullptr || workingDatabase() == nullptr)
        return 0;
    const int type = m_pDefinition->TypeOf();
    if (type != CAxisXML::AXISTYPE_LINE && type != CAxisXML::AXISTYPE_ARC)
        return 0;
    if (!std::isfinite(m_pDefinition->GetRotateAngle()))
        return 0;
    if (NewGridId().IsEmpty() || !CreateAxisLayers())
        return 0;

    AcGePoint3d insertPoint;
    double degrees = 0.0;
    const int built =
        type == CAxisXML::AXISTYPE_LINE ? DrawStraight(insertPoint, degrees) : DrawArc(insertPoint, degrees);
    AcDbObjectIdArray ids;
    CollectOwnEntities(ids);
    if (!built) {
        eraseAll(ids);
        return 0;
    }
    const AcGeMatrix3d rotation =
        AcGeMatrix3d::rotation(degrees * kPi / 180.0, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    insertPoint.transformBy(rotation);
    QvFun::ent::Rotate(ids, rotation);
    Place(ids, insertPoint, noDrag);
    drawn.append(ids);
    return 1;
}

int CQVAxis::CreateAxisLayers()
{
    return CreateLayer(m_strAxisLayer, m_nColour, 0) == RTNORM && CreateLayer(m_strDimLayer, m_nColour, 0) == RTNORM &&
           CreateLayer(m_strAidLayer, m_nColour, 0) == RTNORM;
}

int CQVAxis::DrawStraight(AcGePoint3d& insertPoint, double& degrees)
{
    auto* source = dynamic_cast<CAxisXML_Line*>(m_pDefinition);
    if (source == nullptr)
        return 0;
    CAxisXML_Line definition(*source);
    CGeAxis_Line generator(definition);
    insertPoint = Analyse(generator);
    degrees = definition.GetRotateAngle();

    if (!DrawStraightAxes(generator))
        return 0;
    const struct {
        int (CAxisXML_Line::*shown)() const;
        int kind;
    } sides[] = {
        {&CAxisXML_Line::IsSKJShow, CGeAxis::kUpperBay},
        {&CAxisXML_Line::IsXKJShow, CGeAxis::kLowerBay},
        {&CAxisXML_Line::IsZJSShow, CGeAxis::kLeftDepth},
        {&CAxisXML_Line::IsYJSShow, CGeAxis::kRightDepth},
    };
    for (const auto& side : sides) {
        if ((definition.*side.shown)() && BuildLineDimensions(generator, side.kind) != RTNORM)
            return 0;
    }
    return 1;
}

int CQVAxis::DrawStraightAxes(CGeAxis& generator)
{
    for (const CGeAxis::CGeAxisLine& line : generator.GetAxisLines()) {
        CQVAxisLine builder(line.m_ptStart, line.m_ptEnd, m_strAxisLayer, line.GetText1());
        if (!CreateTagged(builder, m_strAxisLayer, line.m_nKind, line.GetText1(), CString()))
            return 0;
    }
    return 1;
}

int CQVAxis::DrawArc(AcGePoint3d& insertPoint, double& degrees)
{
    auto* source = dynamic_cast<CAxisXML_Arc*>(m_pDefinition);
    if (source == nullptr)
        return 0;
    CAxisXML_Arc definition(*source);
    CGeAxis_Arc generator(definition);
    insertPoint = Analyse(generator);
    degrees = ArcRotation(definition, generator);

    if (!DrawRadialLines(generator) || !DrawArcAxes(generator))
        return 0;
    if (definition.IsYXJShow() &&
        (BuildLineDimensions(generator, CGeAxis::kArcGroup) != RTNORM || BuildArcDimensions(generator, 0) != RTNORM))
        return 0;
    if (definition.IsRadiusJSShow() && BuildLineDimensions(generator, CGeAxis::kRadialGroup) != RTNORM)
        return 0;
    return 1;
}

AcGePoint3d CQVAxis::Analyse(CGeAxis& generator)
{
    generator.SetLineLayer(m_strAxisLayer);
    generator.Analyse();
    return generator.GetInsertPoint();
}

double CQVAxis::ArcRotation(const CAxisXML_Arc& definition, CGeAxis_Arc& generator)
{
    float degrees = 0.0f;
    switch (definition.GetAlignStyle()) {
    case 0:
        degrees = definition.GetRotateAngle();
        break;
    case 1:
        degrees = static_cast<float>(-generator.GetTotalAngle());
        break;
    case 2:
        degrees = static_cast<float>(90.0 - generator.GetTotalAngle());
        break;
    default:
        break;
    }
    return degrees;
}

int CQVAxis::DrawRadialLines(CGeAxis& generator)
{
    for (const CGeAxis::CGeAxisLine& line : generator.GetAxisLines()) {
        const AcGePoint3d end = line.m_ptEnd + kRadialReach * unit(line.m_ptEnd - line.m_ptStart);
        CQVLine builder(line.m_ptStart, end, m_strAxisLayer);
        if (!CreateTagged(builder, m_strAxisLayer, line.m_nKind, line.GetText1(), CString()))
            return 0;
    }
    return 1;
}

int CQVAxis::DrawArcAxes(CGeAxis& generator)
{
    for (const CGeAxis::CGeAxisArc& arc : generator.GetArcs()) {
        CQVArc builder(arc.m_ptCenter, arc.m_dRadius, arc.m_dStartAngle, arc.m_dEndAngle, m_strAxisLayer,
                       arc.m_vecNormal);
        if (!CreateTagged(builder, m_strAxisLayer, arc.m_nKind, arc.GetText1(), CString()))
            return 0;
    }
    return 1;
}

int CQVAxis::CreateTagged(CQVEntBase& builder, const CString& layer, int kind, const CString& number,
                          const CString& text)
{
    builder.SetXDataInfo(m_strGridId, layer, m_strTagText);
    builder.SetAxisInfo(kind, number, text);
    return builder.Create() == 0 ? 1 : 0;
}

void CQVAxis::CollectOwnEntities(AcDbObjectIdArray& ids)
{
    collectInModelSpace(
        workingDatabase(), [this](const AcDbEntity& e) { return hasXDataOf(e, m_strGridId); }, ids);
}

void CQVAxis::Place(const AcDbObjectIdArray& ids, const AcGePoint3d& rotatedInsert, int noDrag)
{
    if (m_nInsertPointSet) {
        QvFun::ent::Move(ids, m_ptInsert - rotatedInsert);
        return;
    }
    QvFun::ent::HighLight(ids);
    const AcGePoint3d base = QvFun::GetIntPoint3d(rotatedInsert, -1);
    AcGePoint3d destination(0.0, 0.0, 0.0);
    if (!noDrag && CQvDrag::DbObjDragGen(ids, base, 0, destination) == RTNORM) {
        destination = QvFun::GetIntPoint3d(destination, -1);
        QvFun::ent::Move(ids, destination - base);
    }
    QvFun::ent::UnHighLight(ids);
}

int CQVAxis::BuildLineDimensions(CGeAxis& generator, int kind)
{
    for (const CGeAxis::CGeAxisDimension& record : generator.GetDimensions()) {
        if ((record.m_nKind & kind) == 0)
            continue;
        const AcGeVector3d offset = kDimensionOffset * chainOffset(unit(record.m_ptSecond - record.m_ptFirst), kind);
        CQVDimension builder(record.m_ptFirst + offset, record.m_ptSecond + offset, m_strDimLayer);
        if (!CreateTagged(builder, m_strDimLayer, record.m_nKind, record.m_strText1, record.m_strText2))
            return RTERROR;
    }
    for (const CGeAxis::CGeAxisLine& record : generator.GetExtensionLines()) {
        if ((record.m_nKind & kind) == 0)
            continue;
        const AcGePoint3d end = record.m_ptEnd + kBubbleReach * unit(record.m_ptEnd - record.m_ptStart);
        CQVDimensionLine builder(record.m_ptStart, end, m_strDimLayer, record.GetText1());
        if (!CreateTagged(builder, m_strDimLayer, record.m_nKind, record.m_strText1, record.m_strText2))
            return RTERROR;
    }
    return RTNORM;
}

int CQVAxis::BuildArcDimensions(CGeAxis& generator, int unused)
{
    (void)unused;
    for (const CGeAxis::CGeAxisArc& record : generator.GetArcDimensions()) {
        const AcGePoint3d first = onCircle(record.m_ptCenter, record.m_dRadius, record.m_dStartAngle);
        const AcGePoint3d second = onCircle(record.m_ptCenter, record.m_dRadius, record.m_dEndAngle);
        CQVDimension builder(record.m_ptCenter, first, second, m_strDimLayer);
        if (!CreateTagged(builder, m_strDimLayer, record.m_nKind, record.m_strText1, record.m_strText2))
            return RTERROR;
    }
    return RTNORM;
}

int CQVAxis::IsGridLayerLocked()
{
    if (QvLayer::IsLayerLocked(m_strAxisLayer) == 1)
        return 1;
    return QvLayer::IsLayerLocked(m_strDimLayer) == 1 ? 1 : 0;
}

void CQVAxis::GetLayerFilter(resbuf& filter)
{
    filter.rbnext = nullptr;
    filter.restype = 8;
    filter.resval.rstring = acutNewString(QvFun::cad::EscapeFilterName(m_strAxisLayer).GetString());
}

int CQVAxis::CollectGridEntities(AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray onLayer;
    const int status = collectInModelSpace(
        workingDatabase(), [this](const AcDbEntity& e) { return isOnLayer(e, m_strAxisLayer); }, onLayer);
    for (const AcDbObjectId& id : onLayer) {
        CQVEntBase reader;
        if (reader.ReadAll(id))
            ids.append(id);
    }
    return status;
}

int CQVAxis::AppendGridEntity(AcDbEntity* entity, AcDbObjectId& id, const CString& gridId, int kind,
                              const CString& number, const CString& text, int dimension, AcDbDatabase* db)
{
    if (entity == nullptr)
        return 0;
    if (db == nullptr)
        db = workingDatabase();
    TNewObject<AcDbEntity> held(entity);
    if (!PutOnGridLayer(entity, number, text, dimension, db) || !CGUtilDb::append(db, entity, id))
        return 0;
    held.Finish();

    CQVEntBase tagger;
    tagger.SetAxisInfo(kind, number, text);
    tagger.SetXDataInfo(gridId, dimension ? m_strDimLayer : m_strAxisLayer, m_strTagText);
    return tagger.WriteXData(id) && tagger.WriteAxisNum(id) ? 1 : 0;
}

int CQVAxis::AppendGridEntity(AcDbEntity* entity, CString gridId, int kind, CString number, CString text, int dimension,
                              AcDbDatabase* db)
{
    AcDbObjectId id;
    return AppendGridEntity(entity, id, gridId, kind, number, text, dimension, db);
}

int CQVAxis::PutOnGridLayer(AcDbEntity* entity, const CString& number, const CString& text, int dimension,
                            AcDbDatabase* db)
{
    const CString layer = dimension                                  ? m_strDimLayer
                          : IsAidNumber(number) || IsAidNumber(text) ? m_strAidLayer
                                                                     : m_strAxisLayer;
    if (!MakeLayer(db, layer, m_nColour, 0))
        return 0;
    if (entity->setLayer(QvLayer::GetLayerId(db, layer)) != Acad::eOk)
        return 0;
    if (dimension)
        UseLineDimStyle(entity, db);
    return 1;
}

int CQVAxis::IsAidNumber(const CString& number) { return number.Left(3) == L"QVA" ? 1 : 0; }

void CQVAxis::UseLineDimStyle(AcDbEntity* entity, AcDbDatabase* db)
{
    AcDbDimension* dimension = AcDbDimension::cast(entity);
    if (dimension == nullptr)
        return;
    CQVDimension styles;
    AcDbObjectId styleId;
    if (styles.GetLineDimStyle(styleId, db, dimension->dimensionStyle()) && !styleId.isNull())
        dimension->setDimensionStyle(styleId);
}
