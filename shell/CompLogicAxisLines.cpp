// The line commands: a line added, deleted, stretched or moved within its
// grid, the offset walked through the grid's map from the line's number.

#include "shell/CompLogicAxis.h"

#include "drawing/QVAxis.h"
#include "drawing/QVEntBase.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/GeAxis.h"
#include "query/AxisMap_Arc.h"
#include "query/AxisMap_Line.h"

#include "logicdata/UIFunction.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeLine3d.h"

namespace {

const wchar_t* const kSource = L"CompLogicAxis";

// The family of an axis line (its kind word without the line bit) with the
// sides of a straight grid it is re-laid on, first side first.
struct Family {
    int word = 0;
    int first = 0;
    int second = 0;
};

Family familyOf(int kind)
{
    Family family;
    family.word = kind & ~CGeAxis::kAxisLine;
    if (family.word == CGeAxis::kDepthSides)
        family.first = CGeAxis::kLeftDepth, family.second = CGeAxis::kRightDepth;
    else if (family.word == CGeAxis::kBaySides)
        family.first = CGeAxis::kUpperBay, family.second = CGeAxis::kLowerBay;
    else
        family.first = family.word;
    return family;
}

bool isStraight(const Family& family)
{
    return family.word == CGeAxis::kBaySides || family.word == CGeAxis::kDepthSides;
}
bool isArc(const Family& family) { return family.word == CGeAxis::kArcGroup || family.word == CGeAxis::kRadialGroup; }

AcGeVector3d asVector(const AcGePoint3d& point) { return point - AcGePoint3d(0, 0, 0); }

// The walk of an arc grid's map: radians for radial lines, the rest answered
// in degrees again; "" when the map does not hold the number.
CString walkArc(const CAxisMap_Arc& map, const Family& family, const CString& number, double offset, double& rest)
{
    const bool radial = family.word == CGeAxis::kRadialGroup;
    const CString landing = map.WalkByOffset(number, radial ? offset / 180.0 * kPi : offset, rest);
    if (radial)
        rest = rest / kPi * 180.0;
    return landing;
}

// The line's tag: grid identity, number and kind.
struct LineTag {
    CString grid;
    CString number;
    int kind = 0;
    bool arcGrid = false;
};

LineTag readLineTag(AcDbObjectId line)
{
    CQVEntBase tag;
    tag.ReadAll(line);
    return {tag.GetAppName(), tag.GetAxisNum(), tag.kindFlags, tag.IsArcAxisLine()};
}

} // namespace

int CCompLogicAxis::GetLineOffsetDirection(AcDbObjectIdArray ids, const CString& number, AcDbObjectId line,
                                           const CAxisMap_Line& map, AcGeVector3d& direction)
{
    direction = AcGeVector3d(0, 0, 0);
    int index = -1;
    int listFlag = 0;
    AcDbObjectId reference;
    if (map.LocateNumber(number, index, listFlag) == 1 && map.GetIds(listFlag).length() >= 2 &&
        CAxisMap_Line::ChooseReferenceLine(map.GetIds(listFlag == 1 ? 0 : 1), reference) == 1) {
        const AcDbObjectIdArray& own = map.GetIds(listFlag);
        const int from = index + 1 < own.length() ? index : index - 1;
        AcGeLine3d along, a, b;
        CAxisMap_Line::GetGeLine(reference, along);
        CAxisMap_Line::GetGeLine(own[from], a);
        CAxisMap_Line::GetGeLine(own[from + 1], b);
        AcGePoint3d pa, pb;
        if (along.intersectWith(a, pa) && along.intersectWith(b, pb) && pa.distanceTo(pb) > 1e-9) {
            direction = (pb - pa).normal();
            return 1;
        }
    }
    return LineOffsetDirectionOfDimension(ids, number, line, direction);
}

CCompLogicAxis::LineWalk CCompLogicAxis::WalkFromLine(const AcDbObjectIdArray& ids, AcDbObjectId line, int kind,
                                                      const CString& number, double offset)
{
    LineWalk walk;
    const Family family = familyOf(kind);
    const CString grid = readLineTag(line).grid;
    if (isStraight(family)) {
        CAxisMap_Line map;
        map.BuildByName(grid);
        walk.landing = map.WalkByOffset(number, offset, walk.rest);
        GetLineOffsetDirection(ids, number, line, map, walk.vector);
    } else if (isArc(family)) {
        CAxisMap_Arc map;
        map.BuildByName(grid);
        walk.landing = walkArc(map, family, number, offset, walk.rest);
        walk.vector = asVector(map.GetCenterPoint());
        int index = -1;
        int listFlag = 0;
        if (map.LocateNumber(walk.landing, index, listFlag) == 1)
            walk.landingLine = map.GetIds(listFlag)[index];
    }
    return walk;
}

bool CCompLogicAxis::KeepsPositiveRadius(int kind, AcDbObjectId arc, double change)
{
    if (familyOf(kind).word != CGeAxis::kArcGroup)
        return true;
    TQvAcDbOpenAcTion<AcDbArc> open;
    AcDbArc* opened = nullptr;
    if (open.OpenObject(opened, arc, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return true; // the re-lay finds no arc either and leaves the drawing as it is
    if (opened->radius() + change > AcGeContext::gTol.equalPoint())
        return true;
    open.CloseAction();
    UIFunction::QVMessageBox(L"偏移后的弧形轴线半径必须大于0!", L"", 64);
    return false;
}

void CCompLogicAxis::AddAxisLine(AcDbObjectId reference, double offset, AcDbObjectIdArray& added)
{
    const LineTag tag = readLineTag(reference);
    AcDbObjectIdArray ids;
    CollectGridEntities(tag.grid, ids);
    const Family family = familyOf(tag.kind);
    LineWalk walk;
    if (isStraight(family) || isArc(family)) {
        walk = WalkFromLine(ids, reference, tag.kind, tag.number, offset);
        if (!KeepsPositiveRadius(tag.kind, walk.landingLine, walk.rest))
            return;
    }
    CString number;
    if (AskNewNumberInGrid(tag.grid, tag.arcGrid ? 1 : 0, tag.number, number) == 0)
        return;
    if (isStraight(family) || isArc(family)) {
        if (!walk.landing.IsEmpty()) {
            RelayAfterAdd(ids, family.first, walk.landing, walk.rest, walk.vector, number, 1);
            if (family.second != 0)
                RelayAfterAdd(ids, family.second, walk.landing, walk.rest, walk.vector, number, 0);
        }
    }
    AcDbObjectIdArray axisEntities, carriers;
    CQVAxis().CollectGridEntities(axisEntities);
    FilterByNumber(axisEntities, number, carriers);
    FilterByFlags(carriers, L"&", CGeAxis::kAxisLine, added);
}

void CCompLogicAxis::DeleteAxisLine(AcDbObjectId line)
{
    const LineTag tag = readLineTag(line);
    AcDbObjectIdArray ids;
    CollectGridEntities(tag.grid, ids);
    const Family family = familyOf(tag.kind);
    if (isStraight(family)) {
        RelayAfterDelete(ids, family.first, tag.number, 0);
        RelayAfterDelete(ids, family.second, tag.number, 1);
    } else if (isArc(family)) {
        RelayAfterDelete(ids, family.first, tag.number, 1);
    }
}

void CCompLogicAxis::StretchAxisLine(AcDbObjectIdArray lines, const AcGePoint3d& base, const AcGePoint3d& target)
{
    for (const AcDbObjectId& id : lines) {
        TQvAcDbOpenAcTion<AcDbCurve> open;
        AcDbCurve* curve = nullptr;
        if (open.OpenObject(curve, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return;
        auto* line = AcDbLine::cast(curve);
        if (line == nullptr)
            continue;
        const AcGePoint3d start = line->startPoint();
        const AcGePoint3d end = line->endPoint();
        if (start.distanceTo(end) == 0.0)
            continue;
        const AcGePoint3d foot = AcGeLine3d(start, end).closestPointTo(target);
        if (start.distanceTo(base) < end.distanceTo(base))
            line->setStartPoint(foot);
        else
            line->setEndPoint(foot);
    }
}

void CCompLogicAxis::MoveAxisLine(AcDbObjectId line, double offset)
{
    const LineTag tag = readLineTag(line);
    AcDbObjectIdArray ids;
    CollectGridEntities(tag.grid, ids);
    const Family family = familyOf(tag.kind);
    if (!isStraight(family) && !isArc(family))
        return;
    const LineWalk walk = WalkFromLine(ids, line, tag.kind, tag.number, offset);
    if (walk.landing != tag.number) {
        UIFunction::QVMessageBox(L"移动范围超过两边轴线!不能移动", L"", 64);
        return;
    }
    if (!KeepsPositiveRadius(tag.kind, walk.landingLine, offset))
        return;
    RelayAfterMove(ids, family.first, tag.number, offset, walk.vector, 1);
    if (family.second != 0)
        RelayAfterMove(ids, family.second, tag.number, offset, walk.vector, 0);
}
