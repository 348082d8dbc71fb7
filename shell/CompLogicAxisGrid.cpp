// CCompLogicAxis: grid membership by tag, copies of axis entities and the
// whole-grid move, delete and align.

#include "shell/CompLogicAxis.h"

#include "drawing/QVEntBase.h"

#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "vemo/QvDrag.h"
#include "vemo/QvFunEnt.h"

#include "arx/AcUt.h"
#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

#include <set>

namespace {

const wchar_t* const kAuxiliaryLayer = L"QV_轴网Aid";
constexpr double kCoincident = 1e-6;

// The ids in their first order, each once.
AcDbObjectIdArray unique(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray out;
    std::set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : ids) {
        if (seen.insert(id).second)
            out.append(id);
    }
    return out;
}

} // namespace

int CCompLogicAxis::CollectGridOfEntity(AcDbObjectId id, AcDbObjectIdArray& ids)
{
    CQVEntBase reader;
    if (reader.ReadXData(id) == 0)
        return RTERROR;
    return CollectGridEntities(reader.GetAppName(), ids);
}

int CCompLogicAxis::CollectGridOfEntityName(const ads_name entity, AcDbObjectIdArray& ids)
{
    CQVEntBase reader;
    ads_name name = {entity[0], entity[1]};
    if (reader.ReadXData(name) == 0)
        return RTERROR;
    return CollectGridEntities(reader.GetAppName(), ids);
}

int CCompLogicAxis::FilterByNumber(AcDbObjectIdArray ids, CString number, AcDbObjectIdArray& out)
{
    for (const AcDbObjectId& id : ids) {
        CQVEntBase reader;
        const bool read = reader.ReadAll(id) != 0;
        const CString axisNumber = read ? reader.GetAxisNum() : CString();
        const CString axisText = read ? reader.GetAxisText() : CString();
        if (axisNumber == number || axisText == number)
            out.append(id);
    }
    return RTNORM;
}

int CCompLogicAxis::CloneAxisEntity(AcDbObjectId source, AcDbObjectId& copy)
{
    AcDbObjectId made;
    const int status = QvFun::ent::CloneObject(source, made);
    if (status != RTNORM)
        return status;
    CQVEntBase sourceTag;
    sourceTag.ReadAll(source);
    CQVEntBase().ReleaseExtData(made);
    CQVEntBase copyTag;
    copyTag.SetAxisInfo(sourceTag.kindFlags, sourceTag.GetAxisNum(), sourceTag.GetAxisText());
    copyTag.WriteAxisNum(made);
    copy = made;
    return RTNORM;
}

int CCompLogicAxis::CloneAxisEntities(AcDbObjectIdArray ids, AcDbObjectIdArray& copies)
{
    for (const AcDbObjectId& id : ids) {
        AcDbObjectId copy;
        if (CloneAxisEntity(id, copy) == RTNORM)
            copies.append(copy);
    }
    return RTNORM;
}

AcDbObjectIdArray CCompLogicAxis::GridWithAuxiliaryLines(AcDbObjectId picked)
{
    AcDbObjectIdArray ids;
    CollectGridOfEntity(picked, ids);
    QvLayer::GetObjectsOnLayer(kAuxiliaryLayer, ids);
    // A tagged auxiliary line comes twice; the drag and the erase take it once.
    return unique(ids);
}

int CCompLogicAxis::MoveGrid(AcDbObjectId picked, const AcGePoint3d& base)
{
    const AcDbObjectIdArray ids = GridWithAuxiliaryLines(picked);
    QvFun::ent::HighLight(ids);
    AcGePoint3d destination = base;
    const int status = CQvDrag::DbObjDragGen(ids, base, 1, destination);
    QvFun::ent::UnHighLight(ids);
    return status;
}

int CCompLogicAxis::DeleteGrid(AcDbObjectId picked)
{
    QvFun::ent::Erase(GridWithAuxiliaryLines(picked));
    return RTNORM;
}

int CCompLogicAxis::AlignGrid(AcDbObjectId picked, const AcGePoint3d& s1, const AcGePoint3d& t1, const AcGePoint3d& s2,
                              const AcGePoint3d& t2, int scale)
{
    const AcGeVector3d a = s2 - s1;
    const AcGeVector3d b = t2 - t1;
    if (a.length() < kCoincident || b.length() < kCoincident) {
        acutPrintf(L"\n源点或目标点重合，不能对齐!");
        return RTERROR;
    }
    AcDbObjectIdArray ids;
    CollectGridOfEntity(picked, ids);
    QvFun::ent::Rotate(ids, s1, a.angleTo(b, AcGeVector3d(0, 0, 1)));
    QvFun::ent::Move(ids, s1, t1);
    if (scale == 1)
        QvFun::ent::Zoom(ids, t1, b.length() / a.length());
    return RTNORM;
}
