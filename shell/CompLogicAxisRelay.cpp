// The re-lays of one side of a line after it was deleted, added or moved:
// its chain dimensions cut, joined or shifted, its line and bubble copied or
// moved along.

#include "shell/CompLogicAxis.h"

#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/GeAxis.h"

#include "arxbase/QvFunEnt.h"
#include "base/QvCommon.h"
#include "cadbase/GeBorder.h"
#include "kernel/GeLineOpr.h"

#include "arx/AdsTypes.h"
#include "arx/db/AcDbArc.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

namespace {

const wchar_t* const kSource = L"CompLogicAxis";

bool isCombinedKind(int kind) { return kind == CGeAxis::kBaySides || kind == CGeAxis::kDepthSides; }
bool isArcKind(int kind) { return kind == CGeAxis::kArcGroup || kind == CGeAxis::kRadialGroup; }

// 1 with the centre and radius of the arc.
bool arcOf(AcDbObjectId id, AcGePoint3d& centre, double& radius)
{
    TQvAcDbOpenAcTion<AcDbArc> open;
    AcDbArc* arc = nullptr;
    if (open.OpenObject(arc, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    centre = arc->center();
    radius = arc->radius();
    return radius > 0.0;
}

double signOf(double value) { return value < 0.0 ? -1.0 : 1.0; }

} // namespace

// The entities of one number on one side, each subset in the order of ids.
struct CCompLogicAxis::SideSets {
    AcDbObjectIdArray carriers;
    AcDbObjectIdArray side;
    AcDbObjectIdArray chains;
    AcDbObjectIdArray overall;
    AcDbObjectIdArray lines;
    AcDbObjectIdArray bubbles;
};

CCompLogicAxis::SideSets CCompLogicAxis::MakeSideSets(const AcDbObjectIdArray& ids, int kind, const CString& number,
                                                      bool withoutOverall)
{
    SideSets sets;
    FilterByNumber(ids, number, sets.carriers);
    if (isArcKind(kind))
        sets.side = sets.carriers;
    else
        FilterByFlags(sets.carriers, L"&", kind, sets.side);
    if (withoutOverall) {
        AcDbObjectIdArray kept;
        FilterByFlags(sets.side, L"^", CGeAxis::kTotalDimension | CGeAxis::kTotalArrow, kept);
        sets.side = kept;
    }
    FilterByFlags(sets.side, L"&", CGeAxis::kSegmentDimension, sets.chains);
    FilterByFlags(sets.side, L"&", CGeAxis::kTotalDimension, sets.overall);
    FilterByFlags(sets.side, L"&", CGeAxis::kAxisLine, sets.lines);
    AcDbObjectIdArray undimensioned;
    FilterByFlags(sets.side, L"^", CGeAxis::kSegmentDimension | CGeAxis::kTotalDimension, undimensioned);
    FilterByFlags(undimensioned, L"^", CGeAxis::kAxisLine, sets.bubbles);
    return sets;
}

double CCompLogicAxis::OffsetAlongDimension(AcDbObjectId dim, int kind, const CString& number, double offset,
                                            const AcGeVector3d& vector)
{
    AcGePoint3d first, second, centre;
    int angular = 0;
    if (kind == CGeAxis::kRadialGroup || GetDimensionPoints(dim, first, second, centre, angular) == 0 || angular)
        return offset;
    AcGeVector3d positive = vector;
    if (kind == CGeAxis::kArcGroup) {
        const AcGePoint3d at = FindDimensionEnd(dim, number) == 2 ? second : first;
        positive = at - AcGePoint3d(vector.x, vector.y, vector.z);
    }
    return offset * signOf(positive.dotProduct(second - first));
}

int CCompLogicAxis::RelayAfterDelete(AcDbObjectIdArray ids, int kind, const CString& number, int erase)
{
    if (isCombinedKind(kind))
        return 0;
    const SideSets sets = MakeSideSets(ids, kind, number, false);
    int tried = 0;
    if (sets.chains.length() == 2) {
        MergeDimensions(sets.chains[0], sets.chains[1], 0);
        tried = 1;
    } else if (sets.chains.length() == 1 && sets.overall.length() == 1) {
        MergeDimensions(sets.overall[0], sets.chains[0], 0);
        tried = 1;
    }
    if (erase)
        QvFun::ent::Erase(sets.carriers);
    return tried;
}

int CCompLogicAxis::RelayAfterAdd(AcDbObjectIdArray ids, int kind, const CString& reference, double offset,
                                  const AcGeVector3d& vector, const CString& number, int makeLine)
{
    if (isCombinedKind(kind))
        return 0;
    if (kind == CGeAxis::kRadialGroup)
        offset = offset / 180.0 * kPi;
    const SideSets sets = MakeSideSets(ids, kind, reference, true);
    if (sets.lines.isEmpty())
        return 0;
    const AcGeVector3d arcShift =
        kind == CGeAxis::kArcGroup ? ArcBubbleShift(sets, reference, offset, vector) : AcGeVector3d();
    SplitChainAtNewLine(sets.chains, kind, reference, offset, vector, number);

    const LineStep step{kind, offset, vector};
    if (makeLine) {
        AcDbObjectIdArray copies;
        AcGePoint3d centre;
        double radius = 0.0;
        if (kind == CGeAxis::kArcGroup && !arcOf(sets.lines[0], centre, radius))
            return 0;
        CloneAxisEntities(sets.lines, copies);
        MoveLines(copies, step);
        RenumberEntities(copies, reference, number);
    }
    AcDbObjectIdArray bubbles;
    CloneAxisEntities(sets.bubbles, bubbles);
    MoveBubbles(bubbles, step, arcShift);
    return RenumberEntities(bubbles, reference, number);
}

void CCompLogicAxis::SplitChainAtNewLine(const AcDbObjectIdArray& chains, int kind, const CString& reference,
                                         double offset, const AcGeVector3d& vector, const CString& number)
{
    if (chains.length() == 1) {
        SplitDimensionAt(chains[0], OffsetAlongDimension(chains[0], kind, reference, offset, vector), reference,
                         number);
        return;
    }
    if (chains.length() != 2)
        return;
    // The one of the two into which the new line falls.
    for (const AcDbObjectId& chain : chains) {
        const double own = OffsetAlongDimension(chain, kind, reference, offset, vector);
        const int end = FindDimensionEnd(chain, reference);
        if ((end == 1 && own >= 0.0) || (end == 2 && own < 0.0)) {
            SplitDimension(chain, own, end, number);
            return;
        }
    }
}

int CCompLogicAxis::RelayAfterMove(AcDbObjectIdArray ids, int kind, const CString& number, double offset,
                                   const AcGeVector3d& vector, int moveLine)
{
    if (isCombinedKind(kind))
        return 0;
    if (kind == CGeAxis::kRadialGroup)
        offset = offset / 180.0 * kPi;
    const SideSets sets = MakeSideSets(ids, kind, number, false);
    const AcGeVector3d arcShift =
        kind == CGeAxis::kArcGroup ? ArcBubbleShift(sets, number, offset, vector) : AcGeVector3d();
    AcDbObjectIdArray shifted;
    if (sets.chains.length() == 2 || sets.chains.length() == 1)
        shifted = sets.chains;
    if (sets.chains.length() == 1 && sets.overall.length() == 1)
        shifted.append(sets.overall);
    for (const AcDbObjectId& dim : shifted)
        ShiftDimensionEndAt(dim, OffsetAlongDimension(dim, kind, number, offset, vector), number, CString(), 0);

    const LineStep step{kind, offset, vector};
    int moved = 0;
    if (moveLine == 1 && !sets.lines.isEmpty()) {
        MoveLines(sets.lines, step);
        moved = 1;
    }
    if (!sets.bubbles.isEmpty()) {
        MoveBubbles(sets.bubbles, step, arcShift);
        moved = 1;
    }
    return moved;
}

void CCompLogicAxis::MoveLines(const AcDbObjectIdArray& lines, const LineStep& step)
{
    const AcGePoint3d centre(step.vector.x, step.vector.y, step.vector.z);
    if (step.kind == CGeAxis::kRadialGroup) {
        QvFun::ent::Rotate(lines, centre, step.offset);
        return;
    }
    if (step.kind == CGeAxis::kArcGroup) {
        AcGePoint3d arcCentre;
        double radius = 0.0;
        if (!lines.isEmpty() && arcOf(lines[0], arcCentre, radius))
            QvFun::ent::Zoom(lines, arcCentre, (radius + step.offset) / radius);
        return;
    }
    if (step.vector.length() > 0.0)
        QvFun::ent::Move(lines, step.vector.normal() * step.offset);
}

void CCompLogicAxis::MoveBubbles(const AcDbObjectIdArray& bubbles, const LineStep& step, const AcGeVector3d& arcShift)
{
    if (bubbles.isEmpty())
        return;
    if (step.kind == CGeAxis::kArcGroup)
        QvFun::ent::Move(bubbles, arcShift);
    else
        MoveLines(bubbles, step);
}

AcGeVector3d CCompLogicAxis::ArcBubbleShift(const SideSets& sets, const CString& number, double offset,
                                            const AcGeVector3d& centre)
{
    if (!sets.chains.isEmpty()) {
        AcGeVector3d along(0, 0, 0);
        if (GetDimensionDirection(sets.chains[0], along) == 1)
            return along * OffsetAlongDimension(sets.chains[0], CGeAxis::kArcGroup, number, offset, centre);
    }
    if (sets.lines.isEmpty())
        return AcGeVector3d(0, 0, 0);
    // No chain: across the arc at its start, which is the way its radius grows there.
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(sets.lines[0]);
    const AcGeVector3d across = border.GetLeftVector();
    if (border.IsNull() || across.length() == 0.0)
        return AcGeVector3d(0, 0, 0);
    const AcGeVector3d outward = border.GetPointBegin() - AcGePoint3d(centre.x, centre.y, centre.z);
    return across.normal() * (offset * signOf(across.dotProduct(outward)));
}

int CCompLogicAxis::LineOffsetDirectionOfDimension(AcDbObjectIdArray ids, const CString& number, AcDbObjectId line,
                                                   AcGeVector3d& direction)
{
    direction = AcGeVector3d(0, 0, 0);
    AcDbObjectIdArray carriers, dims;
    FilterByNumber(ids, number, carriers);
    FilterByFlags(carriers, L"&", CGeAxis::kSegmentDimension | CGeAxis::kTotalDimension, dims);
    if (!dims.isEmpty() && GetDimensionDirection(dims[0], direction) == 1)
        return 1;
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(line);
    if (border.IsNull() || border.IsArc())
        return 0;
    const AcGeVector3d along = border.GetPointEnd() - border.GetPointBegin();
    if (along.length() == 0.0)
        return 0;
    const AcGeVector3d d = along.normal();
    direction = qvcommon::GetPositiveVector(AcGeVector3d(-d.y, d.x, 0.0), 1e-6);
    return 1;
}
