// The dimension chain primitives: reading, shifting, splitting, merging and
// redrawing the dimensions of a grid side, and renumbering entities.

#include "shell/CompLogicAxis.h"

#include "drawing/QVDimension.h"
#include "drawing/QVEntBase.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "grid/GeAxis.h"

#include "arxbase/QvFunEnt.h"
#include "arxbase/QvFunGeo.h"
#include "vemo/QvFunEnt.h"

#include "arx/AcUt.h"
#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbText.h"

#include <memory>

namespace {

const wchar_t* const kSource = L"CompLogicAxis";

// The points of a dimension as the primitives see them.
struct DimPoints {
    AcGePoint3d first;
    AcGePoint3d second;
    AcGePoint3d centre;
    int angular = 0;
};

AcGePoint3d turned(const AcGePoint3d& p, const AcGePoint3d& centre, double radians)
{
    return QvFun::ent::MovePoint(p, p, p, centre, radians, 1);
}

// Writes the points (and, angular, a fresh arc point) back into the dimension.
bool writePoints(AcDbObjectId dim, const DimPoints& p)
{
    TQvAcDbOpenAcTion<AcDbEntity> open;
    AcDbEntity* entity = nullptr;
    if (open.OpenObject(entity, dim, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return false;
    if (auto* aligned = AcDbAlignedDimension::cast(entity)) {
        aligned->setXLine1Point(p.first);
        aligned->setXLine2Point(p.second);
        return true;
    }
    auto* angle = AcDb3PointAngularDimension::cast(entity);
    if (angle == nullptr)
        return false;
    angle->setXLine1Point(p.first);
    angle->setXLine2Point(p.second);
    AcGePoint3d arc;
    QvFun::geo::GetArcCent(p.first, p.second, angle->centerPoint(), arc);
    angle->setArcPoint(arc);
    return true;
}

// The dimension stretched over its neighbour (of the same class) that shares
// its axis number or text, the carried entity moved by the neighbour's step
// (scaled to the dimension's radius when angular) and tagged with the number
// the dimension took.
int ExtendOver(CCompLogicAxis& logic, AcDbObjectId dim, AcDbObjectId neighbour, AcDbObjectId carried, int angular)
{
    DimPoints d, n;
    if (logic.GetDimensionPoints(dim, d.first, d.second, d.centre, d.angular) == 0 || d.angular != angular ||
        logic.GetDimensionPoints(neighbour, n.first, n.second, n.centre, n.angular) == 0 || n.angular != angular)
        return 0;
    double ratio = 1.0;
    const double radius = n.first.distanceTo(n.centre);
    if (angular && radius > 0.0)
        ratio = d.first.distanceTo(d.centre) / radius;
    const AcGeVector3d step = (n.second - n.first) * ratio;
    CQVEntBase own, next;
    own.ReadAll(dim);
    next.ReadAll(neighbour);
    CString taken;
    if (own.GetAxisNum() == next.GetAxisNum()) {
        d.first += step;
        taken = next.GetAxisText();
        own.SetAxisNum(taken);
    } else if (own.GetAxisText() == next.GetAxisText()) {
        d.second -= step;
        taken = next.GetAxisNum();
        own.SetAxisText(taken);
    } else {
        return 0;
    }
    if (!writePoints(dim, d))
        return 0;
    QvFun::ent::Move(carried, step);
    CQVEntBase moved;
    moved.ReadAll(carried);
    moved.SetAxisNumAndText(taken, taken);
    own.RewriteExtData(dim);
    moved.RewriteExtData(carried);
    return 1;
}

} // namespace

int CCompLogicAxis::GetDimensionPoints(AcDbObjectId dim, AcGePoint3d& first, AcGePoint3d& second, AcGePoint3d& centre,
                                       int& angular)
{
    TQvAcDbOpenAcTion<AcDbEntity> open;
    AcDbEntity* entity = nullptr;
    if (open.OpenObject(entity, dim, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    if (auto* aligned = AcDbAlignedDimension::cast(entity)) {
        first = aligned->xLine1Point();
        second = aligned->xLine2Point();
        angular = 0;
        return 1;
    }
    if (auto* angle = AcDb3PointAngularDimension::cast(entity)) {
        first = angle->xLine1Point();
        second = angle->xLine2Point();
        centre = angle->centerPoint();
        angular = 1;
        return 1;
    }
    return 0;
}

int CCompLogicAxis::GetDimensionDirection(AcDbObjectId dim, AcGeVector3d& direction)
{
    int found = 0;
    {
        TQvAcDbOpenAcTion<AcDbAlignedDimension> open;
        AcDbAlignedDimension* aligned = nullptr;
        if (open.OpenObject(aligned, dim, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk) {
            direction = aligned->xLine2Point() - aligned->xLine1Point();
            found = 1;
        }
    }
    if (direction.length() > 0.0)
        direction.normalize();
    return found;
}

int CCompLogicAxis::FindDimensionEnd(AcDbObjectId dim, const CString& number)
{
    CQVEntBase tag;
    tag.ReadAll(dim);
    if (tag.GetAxisNum() == number)
        return 1;
    return tag.GetAxisText() == number ? 2 : 0;
}

int CCompLogicAxis::RebuildDimension(AcDbObjectId old, const AcGePoint3d& p1, const CString& a, const AcGePoint3d& p2,
                                     const CString& b)
{
    DimPoints points;
    if (GetDimensionPoints(old, points.first, points.second, points.centre, points.angular) == 0)
        return 0;
    CQVEntBase tag;
    tag.ReadAll(old);
    std::unique_ptr<CQVDimension> builder(points.angular ? new CQVDimension(points.centre, p1, p2, tag.GetLayer())
                                                         : new CQVDimension(p1, p2, tag.GetLayer()));
    builder->SetXDataInfo(tag.GetAppName(), tag.GetLayer(), tag.GetAppName());
    builder->SetAxisInfo(tag.kindFlags, a, b);
    if (builder->Create() != 0) {
        acutPrintf(L"重建维度标签失败！");
        return 0;
    }
    return 1;
}

int CCompLogicAxis::ShiftDimensionEnd(AcDbObjectId dim, double offset, int end, const CString& number, int updateTag)
{
    if (end != 1 && end != 2)
        return 0;
    {
        TQvAcDbOpenAcTion<AcDbEntity> open;
        AcDbEntity* entity = nullptr;
        if (open.OpenObject(entity, dim, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        if (auto* aligned = AcDbAlignedDimension::cast(entity)) {
            const AcGePoint3d a = aligned->xLine1Point();
            const AcGePoint3d b = aligned->xLine2Point();
            if (end == 1)
                aligned->setXLine1Point(QvFun::ent::MovePoint(a, a, b, AcGePoint3d(), offset, 0));
            else
                aligned->setXLine2Point(QvFun::ent::MovePoint(b, a, b, AcGePoint3d(), offset, 0));
        } else if (auto* angle = AcDb3PointAngularDimension::cast(entity)) {
            const AcGePoint3d centre = angle->centerPoint();
            AcGePoint3d a = angle->xLine1Point();
            AcGePoint3d b = angle->xLine2Point();
            (end == 1 ? a : b) = turned(end == 1 ? a : b, centre, offset);
            angle->setXLine1Point(a);
            angle->setXLine2Point(b);
            AcGePoint3d arc;
            QvFun::geo::GetArcCent(a, b, centre, arc);
            angle->setArcPoint(arc);
        } else {
            return 0;
        }
    }
    if (updateTag) {
        CQVEntBase tag;
        tag.ReadAll(dim);
        if (end == 1)
            tag.SetAxisNumAndText(number, tag.GetAxisText());
        else
            tag.SetAxisNumAndText(tag.GetAxisNum(), number);
        tag.RewriteExtData(dim);
    }
    return 1;
}

int CCompLogicAxis::ShiftDimensionEndAt(AcDbObjectId dim, double offset, const CString& line, const CString& number,
                                        int updateTag)
{
    return ShiftDimensionEnd(dim, offset, FindDimensionEnd(dim, line), number, updateTag);
}

int CCompLogicAxis::SplitDimension(AcDbObjectId dim, double offset, int end, const CString& number)
{
    if (end != 1 && end != 2)
        return 0;
    DimPoints p;
    if (GetDimensionPoints(dim, p.first, p.second, p.centre, p.angular) == 0)
        return 0;
    CQVEntBase tag;
    tag.ReadAll(dim);
    const CString a = tag.GetAxisNum();
    const CString t = tag.GetAxisText();
    const AcGePoint3d at = end == 1 ? p.first : p.second;
    const AcGePoint3d m = QvFun::ent::MovePoint(at, p.first, p.second, p.centre, offset, p.angular);
    const bool inside = end == 1 ? offset >= 0.0 : offset < 0.0;
    int drawn = 0;
    if (end == 1)
        drawn = inside ? RebuildDimension(dim, p.first, a, m, number) : RebuildDimension(dim, m, number, p.first, a);
    else
        drawn = inside ? RebuildDimension(dim, m, number, p.second, t) : RebuildDimension(dim, p.second, t, m, number);
    if (drawn == 0)
        return 0;
    if (inside)
        ShiftDimensionEnd(dim, offset, end, number, 1);
    return 1;
}

int CCompLogicAxis::SplitDimensionAt(AcDbObjectId dim, double offset, const CString& line, const CString& number)
{
    return SplitDimension(dim, offset, FindDimensionEnd(dim, line), number);
}

int CCompLogicAxis::MergeDimensions(AcDbObjectId d1, AcDbObjectId d2, int eraseOld)
{
    DimPoints p1, p2;
    if (GetDimensionPoints(d1, p1.first, p1.second, p1.centre, p1.angular) == 0 ||
        GetDimensionPoints(d2, p2.first, p2.second, p2.centre, p2.angular) == 0)
        return 0;
    CQVEntBase t1, t2;
    t1.ReadAll(d1);
    t2.ReadAll(d2);
    const CString a = t1.GetAxisNum(), b = t1.GetAxisText();
    const CString c = t2.GetAxisNum(), d = t2.GetAxisText();
    const int flag = p2.angular;
    CString first, second;
    AcGePoint3d from = p1.first, to = p1.second;
    if (b == c) {
        first = a, second = d, to = QvFun::ent::MovePoint(p1.second, p2.first, p2.second, p2.centre, flag);
    } else if (b == d) {
        first = a, second = c, to = QvFun::ent::MovePoint(p1.second, p2.second, p2.first, p2.centre, flag);
    } else if (a == c) {
        first = d, second = b, from = QvFun::ent::MovePoint(p1.first, p2.first, p2.second, p2.centre, flag);
    } else if (a == d) {
        first = c, second = b, from = QvFun::ent::MovePoint(p1.first, p2.second, p2.first, p2.centre, flag);
    } else {
        return 0;
    }
    // Both ends on one line: the two spanned the same lines (a side of two).
    if (first == second || from.distanceTo(to) < 1e-6)
        return 0;
    const int drawn = RebuildDimension(d1, from, first, to, second);
    if (drawn != 0 && eraseOld) {
        QvFun::ent::Erase(d1, true);
        QvFun::ent::Erase(d2, true);
    }
    return drawn;
}

int CCompLogicAxis::RenumberEntities(AcDbObjectIdArray ids, const CString& oldNumber, const CString& newNumber)
{
    int result = 1;
    for (const AcDbObjectId& id : ids) {
        CQVEntBase tag;
        tag.ReadAll(id);
        if (tag.GetAxisNum() == oldNumber)
            tag.SetAxisNum(newNumber);
        if (tag.GetAxisText() == oldNumber)
            tag.SetAxisText(newNumber);
        tag.RewriteExtData(id);
        if ((tag.kindFlags & CGeAxis::kBubbleText) == 0)
            continue;
        TQvAcDbOpenAcTion<AcDbEntity> open;
        AcDbEntity* entity = nullptr;
        if (open.OpenObject(entity, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) {
            result = 0;
            continue;
        }
        if (auto* text = AcDbText::cast(entity))
            text->setTextString(newNumber.GetString());
    }
    return result;
}

int CCompLogicAxis::ExtendOverDimension_Line(AcDbObjectId dim, AcDbObjectId neighbour, AcDbObjectId carried)
{
    return ExtendOver(*this, dim, neighbour, carried, 0);
}

int CCompLogicAxis::ExtendOverDimension_Arc(AcDbObjectId dim, AcDbObjectId neighbour, AcDbObjectId carried)
{
    return ExtendOver(*this, dim, neighbour, carried, 1);
}
