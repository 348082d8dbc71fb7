// CAxisExport: the pole services handed to the suite's kernel, and the
// rotation of a grid at an axis line.

#include "query/AxisExport.h"

#include "drawing/QVEntBase.h"
#include "grid/ResbufHolder.h"
#include "query/AxisMap_Line.h"
#include "query/GuardedCall.h"

#include "arxbase/ArxDbgSelSet.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunCad.h"
#include "cadbase/GeBorder.h"
#include "kernel/GeLineOpr.h"
#include "kernel/SubPole.h"
#include "project/AccessProject_LayerInfoTable.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"
#include "arx/ge/AcGe.h"

namespace {

constexpr const wchar_t* kRegistryFailure = L"\n FILE:AxisExport 16/1/2008 9:19";

CString projectAxisLayer()
{
    CString name, lineType;
    int colour = 0, lineWeight = 0, plottable = 0;
    CAccessProject_LayerInfoTable().GetLayerInfo(1001, name, colour, lineWeight, lineType, plottable,
                                                 CAccessProject_LayerInfoTable::kWholeProject);
    return name;
}

resbuf* layerFilter(const CString& layer)
{
    return acutBuildList(8, QvFun::cad::EscapeFilterName(layer).GetString(), 0);
}

// The entities on the project's axis layer, then on its auxiliary layer,
// chosen by the selection.
template <class Select>
AcDbObjectIdArray axisThenAid(Select select)
{
    AcDbObjectIdArray ids;
    const CString axis = projectAxisLayer();
    for (const CString& layer : {axis, axis + L"Aid"}) {
        const CResbufHolder filter(layerFilter(layer));
        QvFun::cad::ArxDbgSelSet set;
        if (select(set, filter.get()) == QvFun::cad::ArxDbgSelSet::kSelected)
            set.asArray(ids);
    }
    return ids;
}

// The counterclockwise angle from +y to the direction, (0, 2 pi], +y giving 2 pi.
double angleFromY(const AcGeVector3d& direction)
{
    return 2.0 * kPi - direction.angleTo(AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
}

// The unsigned angle of the grid's second-list lines to +x.
int straightRule(const CString& grid, double& angle)
{
    CAxisMap_Line map;
    map.BuildByName(grid);
    AcGeVector3d direction;
    if (map.GetDirection2(direction, 0) == 0 || direction.isZeroLength())
        return 0;
    angle = direction.angleTo(AcGeVector3d(1, 0, 0));
    return 1;
}

// Two lines of arc grids: a radial line's direction, or the crossing of two arcs.
int arcRule(const AcDbEntity* first, const AcDbEntity* second, double& angle)
{
    for (const AcDbEntity* entity : {first, second}) {
        if (const AcDbLine* line = AcDbLine::cast(entity)) {
            angle = angleFromY(line->endPoint() - line->startPoint());
            return 1;
        }
    }
    const AcDbArc* arc = AcDbArc::cast(first);
    if (arc == nullptr || AcDbArc::cast(second) == nullptr)
        return 0;
    AcGePoint3dArray crossings;
    first->intersectWith(second, AcDb::kOnBothOperands, crossings);
    if (crossings.isEmpty())
        return 0;
    angle = angleFromY(crossings[0] - arc->center());
    return 1;
}

} // namespace

int CAxisExport::Register()
{
    return axisexport::GuardedCall(
        [] {
            SubCallBack::SubPole::RegistZhouJdbz(AxisJdBz);
            return SubCallBack::SubPole::RegistForGjDjbz(SubCallBack::SubPole::strZhou, AxisDjbz);
        },
        kRegistryFailure, 0);
}

int CAxisExport::UnRegister()
{
    return axisexport::GuardedCall(
        [] {
            SubCallBack::SubPole::UnRegistZhouJdbz();
            SubCallBack::SubPole::UnRegistForGjDjbz(SubCallBack::SubPole::strZhou);
            return 1;
        },
        kRegistryFailure, 0);
}

int CAxisExport::AxisJdBz(const AcGePoint3d& first, const AcGePoint3d& second, AcArray<double>& angles,
                          AcGePoint3dArray& points)
{
    const AcDbObjectIdArray ids = axisThenAid(
        [&](QvFun::cad::ArxDbgSelSet& set, resbuf* filter) { return set.crossingSelect(first, second, filter); });
    AcArray<CGeBorder> borders;
    for (const AcDbObjectId& id : ids) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
        if (!border.IsNull())
            borders.append(border);
    }
    AcGePoint3dArray found;
    AcGeVector3dArray directions;
    CGeLineOpr::Instance()->GetBorderInsectPt(borders, found, directions, 1, 0);
    for (int i = found.length() - 1; i > 0; --i) {
        for (int j = 0; j < i; ++j) {
            if (found[i].isEqualTo(found[j], AcGeContext::gTol)) {
                found.removeAt(i);
                directions.removeAt(i);
                break;
            }
        }
    }
    for (const AcGeVector3d& direction : directions)
        angles.append(direction.angleTo(AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, -1)));
    points.append(found);
    return 0;
}

int CAxisExport::AxisDjbz(const AcGePoint3d& point, double& angle)
{
    const AcDbObjectIdArray ids =
        axisThenAid([](QvFun::cad::ArxDbgSelSet& set, resbuf* filter) { return set.allSelect(filter); });
    for (const AcDbObjectId& id : ids) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
        if (border.IsNull() || border.IsPtOn(point, 1.0) == 0)
            continue;
        const AcGeVector3d tangent = border.GetTanVct(point).normal(AcGeContext::gTol);
        angle = tangent.angleTo(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, -1));
        return 1;
    }
    return 0;
}

int CAxisExport::GetAxisRotateAngle(AcDbObjectId line, double& angle)
{
    CQVEntBase tag;
    tag.ReadAll(line);
    if (tag.IsArcAxisLine())
        return 0;
    return straightRule(tag.GetAppName(), angle);
}

int CAxisExport::GetAxisRotateAngle(AcDbObjectId first, AcDbObjectId second, double& angle)
{
    CQVEntBase firstTag, secondTag;
    firstTag.ReadAll(first);
    secondTag.ReadAll(second);
    if (!firstTag.IsArcAxisLine())
        return straightRule(firstTag.GetAppName(), angle);
    if (!secondTag.IsArcAxisLine())
        return straightRule(secondTag.GetAppName(), angle);
    CQvAcDbOpenAction openFirst, openSecond;
    AcDbEntity* a = nullptr;
    AcDbEntity* b = nullptr;
    if (openFirst.OpenEntity(a, first, AcDb::kForRead, false, L"AxisExport", 937) != Acad::eOk ||
        openSecond.OpenEntity(b, second, AcDb::kForRead, false, L"AxisExport", 948) != Acad::eOk)
        return 0;
    return arcRule(a, b, angle);
}
