// CAxisExport: axis lines cut at their crossings into new pieces.

#include "query/AxisExport.h"

#include "drawing/QVAxis.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "query/AxisExportLayers.h"

#include "arxbase/ArxDbgSelSet.h"
#include "arxbase/CloseCmdEcho.h"
#include "arxbase/HideQVOsnap.h"
#include "arxbase/QvFunCad.h"
#include "arxbase/QvPoly.h"
#include "cadbase/GeBorder.h"
#include "kernel/GeLineOpr.h"
#include "vemo/QVGeoOpr.h"
#include "vemo/QvFunEnt.h"
#include "vemo/QvFunUser.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbEntName.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdCommand.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"

#include <cmath>

using namespace axisexport;

namespace {

// The crossings of the line with the others, close ones merged.
AcGePoint3dArray crossingsOf(AcDbObjectId line, const AcDbObjectIdArray& others)
{
    AcGePoint3dArray points;
    CQVGeoOpr::Instance()->GetIntersectPoints(line, others, points);
    QvFun::ent::MoveSamePoints(points, kSamePoint);
    return points;
}

// The piece of the border between two of its points, appended; null when none.
AcDbObjectId appendCut(const CGeBorder& border, const AcGePoint3d& from, const AcGePoint3d& to)
{
    CGeBorder piece = border;
    if (piece.ResignInTrack(from, to) == 0)
        return AcDbObjectId();
    return AppendPiece(piece.CreateCurve());
}

// Polar angle about the centre, 0 to 2 pi.
double polar(const AcGePoint3d& centre, const AcGePoint3d& p)
{
    const double a = std::atan2(p.y - centre.y, p.x - centre.x);
    return a < 0.0 ? a + 2.0 * 3.14159265358979323846 : a;
}

// The new curve from the first crossing to the last along an open line or arc.
AcDbCurve* spanOf(const AcDbCurve* curve, const AcGePoint3d& first, const AcGePoint3d& last)
{
    if (AcDbLine::cast(curve) != nullptr)
        return new AcDbLine(first, last);
    if (const AcDbArc* arc = AcDbArc::cast(curve))
        return new AcDbArc(arc->center(), arc->center().distanceTo(first), polar(arc->center(), first),
                           polar(arc->center(), last));
    return nullptr;
}

// Opens the line as a curve and sorts its crossings along it: the open
// curve, or null when it does not open.
const AcDbCurve* openSorted(TQvAcDbOpenAcTion<AcDbCurve>& open, AcDbObjectId id, AcGePoint3dArray& points)
{
    AcDbCurve* curve = nullptr;
    if (open.OpenObject(curve, id, AcDb::kForRead, false, L"AxisExport", __LINE__) != Acad::eOk)
        return nullptr;
    SortAlongCurve(points, curve);
    return curve;
}

// The entities after `last` (all, when it is null), in drawing order.
AcDbObjectIdArray entitiesAfter(bool hasLast, const ads_name last)
{
    AcDbObjectIdArray ids;
    ads_name current = {0, 0};
    int status = acdbEntNext(hasLast ? last : nullptr, current);
    while (status == RTNORM) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, current) == Acad::eOk)
            ids.append(id);
        ads_name next = {0, 0};
        status = acdbEntNext(current, next);
        current[0] = next[0];
        current[1] = next[1];
    }
    return ids;
}

bool isPolyline(AcDbObjectId id)
{
    CQvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForRead, false, L"AxisExport", __LINE__) != Acad::eOk)
        return false;
    return AcDbPolyline::cast(entity) != nullptr;
}

} // namespace

int CAxisExport::GetLine_Around(AcDbObjectIdArray& result, CString prompt)
{
    (void)prompt;
    CHideQVOsnap hideSnaps;
    WQPubCls::CSetMyLayer temporary(TempLayer());
    QvCls::cad::CCloseCmdEcho noEcho;
    ads_name last = {0, 0};
    const bool hasLast = acdbEntLast(last) == RTNORM;
    if (!hasLast)
        acutPrintf(L"the database has nothing.\n");
    ads_point point = {0, 0, 0};
    int status = acedGetPoint(nullptr, L"请输入点", point);
    if (status != RTNORM)
        return status;
    AcDbObjectIdArray axes;
    GetAllAxisLine(axes);
    ads_name set = {0, 0};
    QvFun::cad::ChangeID2SS(axes, set);
    status = acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"B", RTSTR, L"N", RTPICKS, set, RTSTR, L"", RTSTR,
                         L"", RTPOINT, point, RTSTR, L"", RTNONE);
    if (status == RTNORM) {
        for (const AcDbObjectId& id : entitiesAfter(hasLast, last)) {
            if (isPolyline(id))
                QvPoly::BreakPlToLineAndArc(id, result, true);
        }
    }
    acedSSFree(set);
    return status;
}

int CAxisExport::GetLine_Select(AcDbObjectIdArray& result, CString prompt, int split)
{
    CHideQVOsnap hideSnaps;
    AcDbObjectIdArray ids;
    AcGePoint3d pick;
    int window = 0;
    do {
        const int status = OneSel_Axis(ids, pick, window, prompt);
        if (status != RTNORM)
            return status;
    } while (ids.isEmpty());
    if (window == 1)
        return GetLine_Axis(AcDbObjectIdArray(ids), result, split);
    AcDbObjectId piece;
    const int status = GetLine_Select(ids[0], pick, piece);
    if (status == RTNORM)
        result.append(piece);
    return status;
}

int CAxisExport::GetLine_Select(AcDbObjectId line, AcGePoint3d pick, AcDbObjectId& piece)
{
    WQPubCls::CSetMyLayer temporary(TempLayer());
    AcDbObjectIdArray axes;
    GetAllAxisLine(axes);
    AcGePoint3dArray points;
    CQVGeoOpr::Instance()->GetIntersectPoints(line, axes, points);
    if (points.length() < 2)
        return RTNONE;
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(line);
    if (border.IsNull())
        return RTERROR;
    const AcGePoint3d foot = border.GetClosestPoint(pick, 0);
    points.append(foot);
    QvFun::ent::MoveSamePoints(points, kSamePoint);
    QvFun::ent::SortPoints(points, border);
    int at = -1;
    for (int i = 0; i < points.length() && at < 0; ++i) {
        if (points[i].distanceTo(foot) < kSamePoint)
            at = i;
    }
    if (at <= 0 || at >= points.length() - 1) {
        acutPrintf(L"\n 选择点失败，不能选在端部!");
        return RTERROR;
    }
    piece = appendCut(border, points[at - 1], points[at + 1]);
    return piece.isNull() ? RTERROR : RTNORM;
}

int CAxisExport::GetLine_Select_Old(AcDbObjectIdArray& result, CString prompt)
{
    (void)prompt;
    CHideQVOsnap hideSnaps;
    AcDbObjectId line;
    AcGePoint3d pick;
    int status = QvFun::user::AskGetObjsOnLayer(line, pick, CQVAxis().GetAxisLayer(), L"\n请选择参考轴线：");
    if (status != RTNORM)
        return status;
    AcDbObjectId piece;
    status = GetLine_Select(line, pick, piece);
    if (status == RTNORM)
        result.append(piece);
    return status;
}

int CAxisExport::GetLine_Axis(AcDbObjectIdArray& result, CString prompt, int split)
{
    CHideQVOsnap hideSnaps;
    AcDbObjectIdArray lines;
    const int status = AskAxisLines(prompt, lines);
    if (status != RTNORM)
        return status;
    return GetLine_Axis(AcDbObjectIdArray(lines), result, split);
}

int CAxisExport::GetLine_Axis(AcDbObjectIdArray lines, AcDbObjectIdArray& result, int split)
{
    WQPubCls::CSetMyLayer temporary(TempLayer());
    for (const AcDbObjectId& id : lines) {
        AcGePoint3dArray points = crossingsOf(id, lines);
        if (points.length() < 2)
            continue;
        TQvAcDbOpenAcTion<AcDbCurve> open;
        if (openSorted(open, id, points) == nullptr)
            return RTERROR;
        open.CloseAction();
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
        const int last = points.length() - 1;
        for (int j = 0; j < (split != 0 ? last : 1); ++j) {
            const AcDbObjectId piece = appendCut(border, points[j], points[split != 0 ? j + 1 : last]);
            if (!piece.isNull())
                result.insertAt(0, piece);
        }
    }
    return RTNORM;
}

int CAxisExport::GetLine_All(AcDbObjectIdArray& result, CString prompt, int split)
{
    (void)prompt;
    CHideQVOsnap hideSnaps;
    AcDbObjectIdArray axes;
    GetAllAxisLine(axes);
    return GetLine_Axis(AcDbObjectIdArray(axes), result, split);
}

int CAxisExport::GetLineByPolygen(const AcGePoint3dArray& polygon, AcDbObjectIdArray& result)
{
    AcDbObjectIdArray lines;
    if (GetAxisByPolygen(polygon, lines) != RTNORM)
        return RTERROR;
    for (const AcDbObjectId& id : lines) {
        AcGePoint3dArray points;
        CQVGeoOpr::Instance()->GetIntersectPoints(id, lines, points);
        if (points.length() < 2)
            continue;
        TQvAcDbOpenAcTion<AcDbCurve> open;
        const AcDbCurve* curve = openSorted(open, id, points);
        if (curve == nullptr)
            return RTERROR;
        AcDbCurve* span = spanOf(curve, points.first(), points.last());
        open.CloseAction();
        const AcDbObjectId piece = AppendPiece(span);
        if (!piece.isNull())
            result.insertAt(0, piece);
    }
    return RTNORM;
}
