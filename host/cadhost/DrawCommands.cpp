#include "DrawCommands.h"

#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEllipse.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbIdMappingIter.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"
#include "arxbase/GUtilDb.h"

#include <cmath>
#include <vector>

namespace {

AcGePoint3d pointOf(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// Appends the entity to model space of the working drawing and closes it.
void append(AcDbEntity* entity)
{
    AcDbObjectId id;
    if (CGUtilDb::append(entity, id) == 0) {
        delete entity;
        HostSession::Instance().Fail(L"the entity could not be added to the drawing");
        return;
    }
    entity->close();
}

// RTNORM with the point; Esc marks the command cancelled.
int askPoint(const ads_point base, const wchar_t* prompt, ads_point point)
{
    const int status = acedGetPoint(base, prompt, point);
    if (status == RTCAN)
        HostSession::Instance().MarkCancelled();
    return status;
}

bool onLockedLayer(AcDbObjectId id)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbLayerTableRecord* layer = nullptr;
    bool locked = false;
    if (acdbOpenObject(layer, entity->layerId(), AcDb::kForRead) == Acad::eOk) {
        locked = layer->isLocked();
        layer->close();
    }
    entity->close();
    return locked;
}

// The user's selection without what lies on locked layers, as the
// platform's editing commands take it; empty after Esc or Enter at once.
AcDbObjectIdArray selectEditable()
{
    AcDbObjectIdArray ids;
    ads_name set;
    const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, set);
    if (status == RTCAN)
        HostSession::Instance().MarkCancelled();
    if (status != RTNORM)
        return ids;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    int locked = 0;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk)
            continue;
        if (onLockedLayer(id))
            ++locked;
        else
            ids.append(id);
    }
    acedSSFree(set);
    if (locked > 0)
        acutPrintf(locked == 1 ? L"\n%d was on a locked layer." : L"\n%d were on a locked layer.", locked);
    return ids;
}

} // namespace

void DrawCommands::Register(const wchar_t* group)
{
    AcEdCommandStack* stack = acedRegCmds;
    stack->addCommand(group, L"LINE", L"LINE", ACRX_CMD::MODAL, Line);
    stack->addCommand(group, L"PLINE", L"PLINE", ACRX_CMD::MODAL, Pline);
    stack->addCommand(group, L"ARC", L"ARC", ACRX_CMD::MODAL, Arc);
    stack->addCommand(group, L"CIRCLE", L"CIRCLE", ACRX_CMD::MODAL, Circle);
    stack->addCommand(group, L"ELLIPSE", L"ELLIPSE", ACRX_CMD::MODAL, Ellipse);
    stack->addCommand(group, L"ERASE", L"ERASE", ACRX_CMD::MODAL, Erase);
    stack->addCommand(group, L"COPY", L"COPY", ACRX_CMD::MODAL, Copy);
}

void DrawCommands::Line()
{
    ads_point from, to;
    if (askPoint(nullptr, L"\nSpecify first point: ", from) != RTNORM)
        return;
    while (askPoint(from, L"\nSpecify next point: ", to) == RTNORM) {
        append(new AcDbLine(pointOf(from), pointOf(to)));
        from[0] = to[0], from[1] = to[1], from[2] = to[2];
    }
}

void DrawCommands::Pline()
{
    std::vector<AcGePoint3d> points;
    ads_point point;
    bool closed = false;
    if (askPoint(nullptr, L"\nSpecify start point: ", point) != RTNORM)
        return;
    points.push_back(pointOf(point));
    for (;;) {
        acedInitGet(0, L"Close");
        const int status = askPoint(point, L"\nSpecify next point or [Close]: ", point);
        if (status == RTKWORD)
            closed = true;
        if (status != RTNORM)
            break;
        points.push_back(pointOf(point));
    }
    if (points.size() < 2)
        return;
    auto* polyline = new AcDbPolyline();
    for (unsigned i = 0; i < points.size(); ++i)
        polyline->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y));
    polyline->setClosed(closed);
    append(polyline);
}

void DrawCommands::Arc()
{
    ads_point p1, p2, p3;
    if (askPoint(nullptr, L"\nSpecify start point of arc: ", p1) != RTNORM ||
        askPoint(p1, L"\nSpecify second point of arc: ", p2) != RTNORM ||
        askPoint(p2, L"\nSpecify end point of arc: ", p3) != RTNORM)
        return;
    // The centre: where the perpendicular bisectors of the two chords meet.
    const double ax = p1[0], ay = p1[1], bx = p2[0], by = p2[1], cx = p3[0], cy = p3[1];
    const double d = 2.0 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::fabs(d) < 1e-12) {
        acutPrintf(L"\nThe three points lie on one line: no arc.");
        HostSession::Instance().MarkCancelled();
        return;
    }
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const AcGePoint3d centre((a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
                             (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d, p1[2]);
    const double radius = std::hypot(ax - centre.x, ay - centre.y);
    double start = std::atan2(ay - centre.y, ax - centre.x);
    double end = std::atan2(cy - centre.y, cx - centre.x);
    if (d < 0.0) // clockwise through the second point: the arc runs from the end point
        std::swap(start, end);
    append(new AcDbArc(centre, radius, start, end));
}

void DrawCommands::Circle()
{
    ads_point centre;
    if (askPoint(nullptr, L"\nSpecify center point for circle: ", centre) != RTNORM)
        return;
    double radius = 0.0;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    const int status = acedGetDist(centre, L"\nSpecify radius of circle: ", &radius);
    if (status != RTNORM) {
        if (status == RTCAN)
            HostSession::Instance().MarkCancelled();
        return;
    }
    append(new AcDbCircle(pointOf(centre), AcGeVector3d(0, 0, 1), radius));
}

void DrawCommands::Ellipse()
{
    ads_point centre, axisEnd;
    if (askPoint(nullptr, L"\nSpecify center of ellipse: ", centre) != RTNORM ||
        askPoint(centre, L"\nSpecify endpoint of axis: ", axisEnd) != RTNORM)
        return;
    const AcGeVector3d axis(axisEnd[0] - centre[0], axisEnd[1] - centre[1], 0.0);
    if (axis.isZeroLength()) {
        acutPrintf(L"\nThe axis has no length: no ellipse.");
        HostSession::Instance().MarkCancelled();
        return;
    }
    double other = 0.0;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    const int status = acedGetDist(centre, L"\nSpecify distance to other axis: ", &other);
    if (status != RTNORM) {
        if (status == RTCAN)
            HostSession::Instance().MarkCancelled();
        return;
    }
    // The longer of the two half axes is the major one.
    const AcGeVector3d normal(0, 0, 1);
    const double half = axis.length();
    const AcGeVector3d major = other <= half ? axis : normal.crossProduct(axis).normal() * other;
    const double ratio = other <= half ? other / half : half / other;
    append(new AcDbEllipse(pointOf(centre), normal, major, ratio));
}

void DrawCommands::Erase()
{
    AcDbObjectIdArray picked;
    ads_name entity;
    ads_point point;
    int status = RTNORM;
    while ((status = acedEntSel(L"\nSelect objects: ", entity, point)) == RTNORM) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, entity) == Acad::eOk && !picked.contains(id))
            picked.append(id);
    }
    if (status == RTCAN) {
        HostSession::Instance().MarkCancelled();
        return;
    }
    int erased = 0;
    for (const AcDbObjectId& id : picked) {
        AcDbEntity* object = nullptr;
        if (acdbOpenAcDbEntity(object, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        if (object->erase() == Acad::eOk)
            ++erased;
        object->close();
    }
    acutPrintf(L"\n%d erased.", erased);
}

void DrawCommands::Copy()
{
    const AcDbObjectIdArray ids = selectEditable();
    ads_point base, to;
    if (ids.isEmpty() || askPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM ||
        askPoint(base, L"\nSpecify second point: ", to) != RTNORM)
        return;
    AcDbDatabase* db = ids[0].database();
    AcDbIdMapping mapping;
    const Acad::ErrorStatus status = db->deepCloneObjects(ids, db->modelSpaceId(), mapping);
    if (status != Acad::eOk) {
        CString message;
        message.Format(L"the objects could not be copied (error status %d)", static_cast<int>(status));
        HostSession::Instance().Fail(message);
        return;
    }
    AcGeMatrix3d move;
    move.setToTranslation(pointOf(to) - pointOf(base));
    AcDbIdPair pair;
    for (AcDbIdMappingIter it(mapping); it.getMap(pair); it.next()) {
        AcDbEntity* copy = nullptr;
        if (!pair.isPrimary() || !pair.isCloned() ||
            acdbOpenAcDbEntity(copy, pair.value(), AcDb::kForWrite) != Acad::eOk)
            continue;
        copy->transformBy(move);
        copy->close();
    }
}
