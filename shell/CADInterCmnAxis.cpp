#include "shell/CADInterCmnAxis.h"

#include "shell/CompLogicAxis.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "drawing/QVLine_Aid.h"
#include "grid/GeAxis.h"

#include "arxbase/QVSystemVar.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "kernel/WQPubFun.h"
#include "vemo/HighLightManager.h"
#include "vemo/QvDrag.h"
#include "vemo/QvFunUser.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbEllipse.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"

#include <memory>

namespace {

const wchar_t* const kPickAxisLine = L"\n请选择轴网对应的轴线：";
const wchar_t* const kPickReference = L"\n请选择参考轴线：";
const wchar_t* const kNotAxisLine = L"选择的不是轴线！";
const wchar_t* const kSourceName = L".\\CADInterCmnAxis";

CString layers(std::initializer_list<CString> names)
{
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? CString() : CString(L"|")) + name;
    return list;
}

// The grid of the picked line, or nothing for an untagged entity.
AcDbObjectIdArray gridOf(AcDbObjectId picked)
{
    AcDbObjectIdArray ids;
    CCompLogicAxis::Instance()->CollectGridOfEntity(picked, ids);
    return ids;
}

CString layerOf(AcDbObjectId id)
{
    CString layer;
    QvLayer::GetEntLayer(id, layer);
    return layer;
}

int kindOf(AcDbObjectId id)
{
    CQVEntBase reader;
    return reader.ReadAll(id) != 0 ? reader.kindFlags : -1;
}

int askPoint(const CString& prompt, AcGePoint3d& point) { return QvFun::cad::QvAcedGetPoint(prompt, point); }

int askPoint(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point)
{
    return QvFun::cad::QvAcedGetPoint(base, prompt, point);
}

// A temporary line from the source to the target point on the axis layer,
// erased when the holder goes.
std::unique_ptr<CQVLine_Aid> showPair(const AcGePoint3d& from, const AcGePoint3d& to, const CString& layer)
{
    auto line = std::make_unique<CQVLine_Aid>(from, to, layer);
    line->Create();
    return line;
}

} // namespace

CCADInterCmnAxis* CCADInterCmnAxis::s_instance = nullptr;

CCADInterCmnAxis* CCADInterCmnAxis::Instance()
{
    if (s_instance == nullptr)
        s_instance = new CCADInterCmnAxis();
    return s_instance;
}

void CCADInterCmnAxis::Release()
{
    delete s_instance;
    s_instance = nullptr;
}

int CCADInterCmnAxis::AskMoveGrid(AcDbObjectId& line, AcGePoint3d& base)
{
    const CQVAxis names;
    AcDbObjectId picked;
    const int status = QvFun::user::AskGetObjsOnLayer(picked, names.GetAxisLayer(), kPickAxisLine);
    if (status != RTNORM)
        return status;
    CHighLightManager highlight(gridOf(picked));
    AcDbObjectIdArray auxiliary;
    QvLayer::GetObjectsOnLayer(names.GetAidLayer(), auxiliary);
    highlight.Add(auxiliary);
    AcGePoint3d point;
    const int answer = askPoint(L"\n请选择基准点：", point);
    if (answer == RTNORM) {
        line = picked;
        base = point;
    }
    return answer;
}

int CCADInterCmnAxis::AskDeleteGrid(AcDbObjectId& picked)
{
    const CQVAxis names;
    return QvFun::user::AskGetObjsOnLayer(
        picked, layers({names.GetAxisLayer(), names.GetAidLayer(), names.GetDimLayer()}), kPickAxisLine);
}

int CCADInterCmnAxis::AskAlignGrid(AcDbObjectId& line, AcGePoint3d& s1, AcGePoint3d& t1, AcGePoint3d& s2,
                                   AcGePoint3d& t2, int& scale)
{
    const CQVAxis names;
    AcDbObjectId picked;
    int status = QvFun::user::AskGetObjsOnLayer(picked, names.GetAxisLayer(), kPickAxisLine);
    if (status != RTNORM)
        return status;
    CHighLightManager highlight(gridOf(picked));
    CQVSystemVar snap;
    snap.SetSnapMode(1);
    AcGePoint3d points[4];
    std::unique_ptr<CQVLine_Aid> pairs[2];
    for (int pair = 0; pair < 2; ++pair) {
        AcGePoint3d& source = points[2 * pair];
        AcGePoint3d& target = points[2 * pair + 1];
        if ((status = askPoint(pair == 0 ? L"\n第一源点:" : L"\n第二源点:", source)) != RTNORM)
            return status;
        if ((status = askPoint(source, pair == 0 ? L"\n第一目标点:" : L"\n第二目标点:", target)) != RTNORM)
            return status;
        pairs[pair] = showPair(source, target, names.GetAxisLayer());
    }
    CString keyword;
    status = QvFun::cad::QvAcedGetKWord(L"\n是否缩放 [No/Yes]<N>:", L"N Y", keyword);
    if (status != RTNORM && status != RTNONE)
        return RTCAN;
    line = picked;
    s1 = points[0];
    t1 = points[1];
    s2 = points[2];
    t2 = points[3];
    scale = status == RTNORM && keyword == L"Y" ? 1 : 0;
    return RTNORM;
}

int CCADInterCmnAxis::AskAddAxisLine(AcDbObjectId& line, double& offset) { return AskReferenceLine(line, offset); }

int CCADInterCmnAxis::AskMoveAxisLine(AcDbObjectId& line, double& offset) { return AskReferenceLine(line, offset); }

int CCADInterCmnAxis::AskReferenceLine(AcDbObjectId& line, double& offset)
{
    const CQVAxis names;
    AcDbObjectId picked;
    const int status = QvFun::user::AskGetObjsOnLayer(picked, names.GetAxisLayer(), kPickReference);
    if (status != RTNORM)
        return status;
    const int kind = kindOf(picked);
    if (kind < 0 || (kind & CGeAxis::kAxisLine) == 0) {
        acutPrintf(kNotAxisLine);
        return RTERROR;
    }
    QvFun::ent::HighLight(picked);
    double value = 0.0;
    const int side = kind & ~CGeAxis::kAxisLine;
    if (side == CGeAxis::kBaySides || side == CGeAxis::kDepthSides || side == CGeAxis::kArcGroup) {
        const int answer = acedGetReal(L"\n请输入要偏移的距离:", &value);
        if (answer != RTNORM)
            return answer;
    } else if (side == CGeAxis::kRadialGroup) {
        const int answer = AskOffsetAngle(value);
        if (answer != RTNORM)
            return answer;
    }
    line = picked;
    offset = value;
    return RTNORM;
}

int CCADInterCmnAxis::AskOffsetAngle(double& offset)
{
    for (;;) {
        double value = 0.0;
        const int status = acedGetReal(L"\n请输入要偏移的角度(-360,360)):", &value);
        if (status != RTNORM)
            return status;
        if (value > -360.0 && value < 360.0) {
            offset = value;
            return RTNORM;
        }
        acutPrintf(L"\n 输入范围要在(-360,360)间");
    }
}

bool CCADInterCmnAxis::IsAxisLine(AcDbObjectId id)
{
    const int kind = kindOf(id);
    return kind >= 0 && (kind & CGeAxis::kAxisLine) != 0;
}

int CCADInterCmnAxis::AskDeleteAxisLine(AcDbObjectId& line)
{
    const CQVAxis names;
    AcDbObjectId picked;
    const int status =
        QvFun::user::AskGetObjsOnLayer(picked, layers({names.GetAxisLayer(), names.GetAidLayer()}), kPickReference);
    if (status != RTNORM)
        return status;
    if (layerOf(picked).CompareNoCase(names.GetAidLayer()) == 0) {
        QvFun::ent::Erase(picked, true);
        return RTNONE;
    }
    QvFun::ent::HighLight(picked);
    if (!IsAxisLine(picked)) {
        acutPrintf(kNotAxisLine);
        return RTERROR;
    }
    line = picked;
    return RTNORM;
}

int CCADInterCmnAxis::AskStretchAxisLine(AcDbObjectIdArray& lines, AcGePoint3d& end, AcGePoint3d& point)
{
    const CString axisLayer = CQVAxis().GetAxisLayer();
    int status = RTNORM;
    for (;;) {
        AcDbObjectIdArray picked;
        status = QvFun::cad::OneSel(picked, kPickReference);
        if (status != RTNORM)
            break;
        for (const AcDbObjectId& id : picked) {
            if (layerOf(id).CompareNoCase(axisLayer) != 0 || lines.contains(id))
                continue;
            lines.append(id);
            QvFun::ent::HighLight(id);
        }
    }
    if (status != RTNONE)
        return status;
    if (lines.isEmpty())
        return RTNONE;
    AcGePoint3d start, finish;
    {
        CQvAcDbOpenAction open;
        AcDbObject* object = nullptr;
        if (open.OpenObject(object, lines[0], AcDb::kForRead, false, kSourceName, 291) != Acad::eOk)
            return RTNONE;
        const AcDbCurve* curve = AcDbCurve::cast(object);
        if (curve == nullptr || curve->getStartPoint(start) != Acad::eOk || curve->getEndPoint(finish) != Acad::eOk)
            return RTNONE;
    }
    AcGePoint3d picked;
    status = askPoint(start, L"\n 请选择另外一点:", picked);
    if (status == RTNORM) {
        end = start;
        point = picked;
        return status;
    }
    if (status != RTNONE)
        return status;
    status = askPoint(finish, L"\n 请选择另外一点:", picked);
    if (status == RTNORM) {
        end = finish;
        point = picked;
    }
    return status;
}

int CCADInterCmnAxis::AskRotateAxisLine(AcDbObjectIdArray& selected)
{
    acutPrintf(L"\n请选择轴网对应的轴线");
    ads_name set = {0, 0};
    const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, set);
    if (status != RTNORM)
        return status;
    AcDbObjectIdArray ids;
    QvFun::cad::ChangeSS2ID(set, ids);
    int answer = RTNORM;
    {
        CHighLightManager highlight(ids);
        CQVSystemVar snap;
        snap.SetSnapMode(1);
        AcGePoint3d base;
        answer = askPoint(L"\n请选择基点:", base);
        if (answer == RTNORM)
            CQvDrag::DbObjDragGen_Rotate(ids, base);
    }
    selected.append(ids);
    acedSSFree(set);
    return answer;
}

int CCADInterCmnAxis::AskRenumberAxisLine(AcDbObjectId& picked)
{
    const CQVAxis names;
    return QvFun::user::AskGetObjsOnLayer(picked, layers({names.GetAxisLayer(), names.GetDimLayer()}), kPickReference);
}

bool CCADInterCmnAxis::MayBecomeAuxiliary(AcDbObjectId id)
{
    CString layer;
    {
        CQvAcDbOpenAction open;
        AcDbEntity* entity = nullptr;
        if (open.OpenEntity(entity, id, AcDb::kForRead, false, kSourceName, 517) != Acad::eOk)
            return false;
        layer = entity->layer();
    }
    for (const wchar_t* fixed : {L"QV_轴网dim", L"QV_轴网", L"AmLayer"}) {
        if (layer == fixed)
            return false;
    }
    return WQPubFun::GetGJOpSuitable(id) == nullptr;
}

int CCADInterCmnAxis::AskAuxiliaryAxisObjects(AcDbObjectIdArray& objects)
{
    for (;;) {
        AcDbObjectIdArray picked;
        if (QvFun::cad::OneSel(picked, L"\n 请选择要变成辅助轴线的对象(不能选已知构件或轴网):") != RTNORM)
            return RTNORM;
        for (const AcDbObjectId& id : picked) {
            if (!MayBecomeAuxiliary(id))
                continue;
            FlattenToAuxiliaryAxis(id);
            QvFun::ent::HighLight(id);
            objects.append(id);
        }
    }
}

void CCADInterCmnAxis::FlattenToAuxiliaryAxis(AcDbObjectId id)
{
    CQvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForWrite, false, kSourceName, 450) != Acad::eOk)
        return;
    const auto flat = [](AcGePoint3d point) { return AcGePoint3d(point.x, point.y, 0.0); };
    if (AcDbLine* line = AcDbLine::cast(entity)) {
        line->setStartPoint(flat(line->startPoint()));
        line->setEndPoint(flat(line->endPoint()));
    } else if (AcDbPolyline* polyline = AcDbPolyline::cast(entity)) {
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d vertex;
            if (polyline->getPointAt(i, vertex) == Acad::eOk)
                polyline->setPointAt(i, vertex);
        }
    } else if (AcDbArc* arc = AcDbArc::cast(entity)) {
        arc->setCenter(flat(arc->center()));
        arc->setNormal(AcGeVector3d(0, 0, 1));
    } else if (AcDbCircle* circle = AcDbCircle::cast(entity)) {
        circle->setCenter(flat(circle->center()));
        circle->setNormal(AcGeVector3d(0, 0, 1));
    } else if (AcDbEllipse* ellipse = AcDbEllipse::cast(entity)) {
        ellipse->setCenter(flat(ellipse->center()));
    }
}
