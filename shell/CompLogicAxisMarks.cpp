// CCompLogicAxis: the floating symbols of axis lines.

#include "shell/CompLogicAxis.h"

#include "drawing/QVEntBase.h"
#include "marks/QVWatchWinMsg.h"
#include "marks/QvDbActivityMark.h"

#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvLayer.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/doc/AcAxDocLock.h"

namespace {

bool isAidNumber(const CString& number) { return number.Find(L"QVA") >= 0; }

} // namespace

void CCompLogicAxis::PrepareAmLayer()
{
    if (QvLayer::IsLayerLocked(L"AmLayer") == 1)
        QvLayer::LockLayer(L"AmLayer", -1);
}

void CCompLogicAxis::RebuildActivityMarks(const AcDbObjectIdArray& axisLines)
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    if (watcher->IsShowOn() == 0)
        return;
    AcAxDocLock lock(acdbHostApplicationServices()->workingDatabase());
    PrepareAmLayer();
    if (axisLines.length() > 3)
        watcher->ClearAllAmFromManager();
    AcArray<CQvDbActivityMark*> marks;
    for (const AcDbObjectId& id : axisLines) {
        CQVEntBase tag;
        if (tag.ReadAll(id) == 0 || isAidNumber(tag.GetAxisNum()))
            continue;
        marks.append(new CQvDbActivityMark(tag.GetAxisNum(), id, tag.IsArcAxisLine() ? 1 : 0));
    }
    if (!marks.isEmpty() && watcher->AddAm2CurAmManager(marks) == 0) {
        for (CQvDbActivityMark* mark : marks)
            delete mark;
    }
}

void CCompLogicAxis::AddAmForAxisObj(AcDbObjectId axisLine, const CString& number)
{
    CQVWatchWinMsg* watcher = CQVWatchWinMsg::Instance();
    if (watcher->IsShowOn() == 0)
        return;
    AcAxDocLock lock(acdbHostApplicationServices()->workingDatabase());
    PrepareAmLayer();
    CQvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, axisLine, AcDb::kForRead, false, L"CompLogicAxis", __LINE__) != Acad::eOk)
        return;
    const int kind = AcDbArc::cast(entity) != nullptr ? 1 : 0;
    open.CloseAction();
    auto* mark = new CQvDbActivityMark(number, axisLine, kind);
    if (watcher->AddAm2CurAmManager(mark) == 0)
        delete mark;
}
