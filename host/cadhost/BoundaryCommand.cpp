#include "BoundaryCommand.h"

#include "BoundaryTrace.h"
#include "HostSession.h"
#include "ModelSpace.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvFunCad.h"

namespace {

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

void addCurve(const AcDbEntity& entity, BoundaryTrace& trace)
{
    if (const AcDbLine* line = AcDbLine::cast(&entity)) {
        trace.AddLine(flat(line->startPoint()), flat(line->endPoint()));
    } else if (const AcDbArc* arc = AcDbArc::cast(&entity)) {
        trace.AddArc(flat(arc->center()), arc->radius(), arc->startAngle(), arc->endAngle());
    }
}

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The selection's members; false on Esc.
bool selectSet(AcDbObjectIdArray& set)
{
    ads_name ss = {0, 0};
    const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    set.setLogicalLength(0);
    if (status == RTCAN)
        return false;
    if (status != RTNORM)
        return true; // nothing selected
    QvFun::cad::ChangeSS2ID(ss, set);
    acedSSFree(ss);
    return true;
}

bool addPolyline(const std::vector<BoundaryTrace::Vertex>& outline)
{
    auto* polyline = new AcDbPolyline();
    polyline->setDatabaseDefaults(working());
    for (unsigned i = 0; i < outline.size(); ++i)
        polyline->addVertexAt(i, outline[i].point, outline[i].bulge);
    polyline->setClosed(true);
    AcDbObjectId id;
    if (CGUtilDb::append(polyline, id) == 0) {
        delete polyline;
        HostSession::Instance().Fail(L"the boundary polyline could not be added to the drawing");
        return false;
    }
    polyline->close();
    return true;
}

} // namespace

void BoundaryCommand::Register(const wchar_t* group)
{
    acedRegCmds->addCommand(group, L"-BOUNDARY", L"-BOUNDARY", ACRX_CMD::MODAL, Run);
}

void BoundaryCommand::Run()
{
    HostSession& session = HostSession::Instance();
    AcDbObjectIdArray set;
    bool everything = true;
    int made = 0, missed = 0;
    for (;;) {
        ads_point point;
        acedInitGet(0, L"Advanced");
        const int status = acedGetPoint(nullptr, L"\nSpecify internal point or [Advanced options]: ", point);
        if (status == RTKWORD && AskBoundarySet(set, everything))
            continue;
        if (status == RTKWORD || status == RTCAN) {
            session.MarkCancelled();
            return;
        }
        if (status != RTNORM)
            break;
        if (Trace(set, everything, AcGePoint2d(point[0], point[1])))
            ++made;
        else
            ++missed;
    }
    acutPrintf(L"\nBOUNDARY created %d polyline%s", made, made == 1 ? L"" : L"s");
    if (made == 0 && missed > 0)
        session.MarkFailed();
}

bool BoundaryCommand::AskBoundarySet(AcDbObjectIdArray& set, bool& everything)
{
    for (;;) {
        wchar_t option[kAcEdInputMax] = L"";
        acedInitGet(0, L"Boundary");
        int status = acedGetKword(L"\nEnter an option [Boundary set]: ", option);
        if (status == RTNONE)
            return true;
        if (status != RTNORM)
            return false;
        acedInitGet(0, L"New Everything");
        status = acedGetKword(L"\nSpecify candidate set for boundary [New/Everything] <Everything>: ", option);
        if (status == RTCAN)
            return false;
        everything = status != RTNORM || CString(option) == L"Everything";
        if (!everything && !selectSet(set))
            return false;
    }
}

bool BoundaryCommand::Trace(const AcDbObjectIdArray& set, bool everything, const AcGePoint2d& point)
{
    BoundaryTrace trace;
    if (everything) {
        ModelSpace::ForEachEntity(working(), [&trace](AcDbEntity& entity) { addCurve(entity, trace); });
    } else {
        for (const AcDbObjectId& id : set) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
                continue;
            addCurve(*entity, trace);
            entity->close();
        }
    }
    const std::vector<BoundaryTrace::Vertex> outline = trace.RegionAround(point);
    if (outline.empty()) {
        acutPrintf(L"\nValid hatch boundary not found.");
        return false;
    }
    return addPolyline(outline);
}
